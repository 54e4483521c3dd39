// libFuzzer target: what the score writer parses, without Qt as the writer is. The input is its
// arguments, separated by NUL bytes, up to a second NUL pair; the bytes after it are the table
// file it finds. Arguments it takes are within their bounds and make a row that ranks into a
// table; the table file it reads (whole, or a damaged one replaced by a new table) is written as
// 27 lines that read back to the same table.
#include "rankrules/rules.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

std::vector<std::string_view> Arguments(std::string_view text)
{
    std::vector<std::string_view> arguments;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\0', at), text.size());
        arguments.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find(std::string_view("\0\0", 2));
    const std::string_view arguments = input.substr(0, split);
    const std::string_view file = split == std::string_view::npos ? std::string_view() : input.substr(split + 2);

    const std::optional<rankrules::Entry> entry = rankrules::EntryFromArguments(Arguments(arguments));
    const std::optional<rankrules::Table> read =
        rankrules::TableFromBytes(file.substr(0, size_t(rankrules::kMaxFileBytes)));
    rankrules::Table table = read.value_or(rankrules::NeverPlayed());
    if (entry) {
        Require(rankrules::ModeNumber(entry->mode) >= 0 && rankrules::ModeNumber(entry->mode) < rankrules::kModes);
        Require(entry->row.name.size() <= size_t(rankrules::kMaxNameBytes) && rankrules::OneLine(entry->row.name) == entry->row.name);
        Require(rankrules::TimeValue(entry->row.minutes, entry->row.seconds) < 10000 * 100);
        const rankrules::Place place = rankrules::FindPlace(rankrules::NeverPlayed(), 0);
        Require(place.rank == 1 && place.vacant);
        table = rankrules::MergeEntries(table, {entry->row}, true);
    }
    const std::string text = rankrules::FileText(table);
    const std::optional<rankrules::Table> again = rankrules::TableFromBytes(text);
    Require(again.has_value() && rankrules::FileText(*again) == text);
    if (entry && !read)
        Require((*again)[0] == entry->row); // into a new table, the row goes first
    return 0;
}
