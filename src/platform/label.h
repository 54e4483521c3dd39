#pragma once
// A caption on the window surface: plain text only (a typed name is never read as markup), a named
// font at a point size, a text colour, a transparent background, top-aligned like a form label.
// It swallows pointer moves and drags so that the surface under it does not react to them.
#include <QLabel>
#include <QPixmap>

#include <vector>

namespace platform {

struct LabelStyle {
    QColor colour;
    qreal pointSize;
    Qt::Alignment align = Qt::AlignLeft;
    bool autoSize = false; // keep left/top, take the size of the caption on one line
    bool bold = false;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& caption, QRect unitsRect, const LabelStyle& style);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setShown(bool shown) { setVisible(shown); }
    bool shown() const { return !isHidden(); }
    // Places the label for the layout drawn at `scale` (1: as designed), and sizes its font for it;
    // or, while the window is being resized, keeps its font and shows the caption it painted last
    // fitted to its new place, until a layout with fonts at scale.
    enum class Fonts { AtScale, Kept };
    void applyScale(qreal scale, Fonts fonts = Fonts::AtScale);
    // Paints the caption as the label would show it at `scale`, where that text is larger than 64
    // device pixels, so that drawing the layout at that scale then costs a copy: the chart does
    // this for the scale it settles at.
    void prepareCaption(qreal scale);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fitCaption();

    // The caption of text larger than 64 device pixels as the label paints it, on a transparent
    // picture of the label's size, kept until it would look different: drawing it again costs a
    // copy, where setting such text fills every glyph's outline again.
    struct Painted {
        QByteArray key;
        QString caption;
        QSize size;     // the label's size it was painted for
        QPoint at;      // where the picture lies in it, in device pixels
        QPixmap picture; // the part of the caption with text on it; null for no text
    };
    // The one shown; while the chart settles at a new scale, the one painted for it first.
    std::vector<Painted> painted_;
    QByteArray KeyFor(const QFont& font, QSize size) const;
    const Painted& PaintedFor(const QFont& font, QSize size);
    QFont FontAt(qreal scale) const;
    QSize SizeAt(qreal scale, const QFont& font) const;
    QSize CaptionSize(const QFont& font) const; // a self-sizing label's size for its caption
    bool KeepsPictureAt(const QFont& font) const;

    QRect unitsRect_;
    qreal layoutScale_ = 1.0; // the scale the label was last placed for
    bool fontKept_ = false;   // placed with the font of an earlier scale, showing a stand-in
    qreal pointSize_;
    bool autoSize_;
    bool pressed_ = false;
};

// The largest glyph, in device pixels, that Qt rasterises once and keeps; the outlines of larger
// glyphs are filled at every draw.
inline constexpr int kLargestKeptGlyph = 64;

// The font every window of the program uses, at a point size.
QFont SansFont(qreal pointSize, bool bold = false);

} // namespace platform
