<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Clock</name>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>the &quot;%1&quot; platform (not installed)</source>
        <translation>la piattaforma «%1» (non installata)</translation>
    </message>
    <message>
        <source>%1 (%2 is not set)</source>
        <translation>%1 (%2 non è impostata)</translation>
    </message>
    <message>
        <source>an X display</source>
        <translation>un display X</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>il display X «%1»</translation>
    </message>
    <message>
        <source>a Wayland display</source>
        <translation>un display Wayland</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>il display Wayland «%1»</translation>
    </message>
    <message>
        <source>the display of the &quot;%1&quot; platform</source>
        <translation>il display della piattaforma «%1»</translation>
    </message>
    <message>
        <source>a display</source>
        <translation>un display</translation>
    </message>
    <message>
        <source> nor </source>
        <translation> né </translation>
    </message>
    <message>
        <source>velmor08: cannot open %1: is a graphical session running?</source>
        <translation>velmor08: impossibile aprire %1: è in corso una sessione grafica?</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Idrogeno</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Elio</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Litio</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Berillio</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Boro</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbonio</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azoto</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Ossigeno</translation>
    </message>
    <message>
        <source>Florine</source>
        <translation>Fluoro</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodio</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesio</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alluminio</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicio</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Fosforo</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Zolfo</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Cloro</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potassio</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcio</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Scandio</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titanio</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadio</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Cromo</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganese</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalto</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nichel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinco</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gallio</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanio</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsenico</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selenio</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Bromo</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Kripton</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubidio</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Stronzio</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Ittrio</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconio</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niobio</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibdeno</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Tecnezio</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Rutenio</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rodio</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Palladio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmio</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Indio</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Stagno</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimonio</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellurio</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iodio</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xeno</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Cesio</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Bario</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lantanio</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cerio</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praseodimio</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodimio</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Promezio</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samario</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europio</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolinio</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terbio</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Disprosio</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Olmio</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erbio</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Tulio</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Itterbio</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutezio</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Afnio</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantalio</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsteno</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Renio</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osmio</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridio</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platino</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Tallio</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Piombo</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismuto</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonio</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astato</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Francio</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Attinio</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Torio</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protoattinio</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uranio</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Nettunio</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutonio</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Americio</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curio</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkelio</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Californio</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einsteinio</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Fermio</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendelevio</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobelio</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Laurenzio</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>Rutherfordio</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>Dubnio</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>Seaborgio</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>Bohrio</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>Hassio</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>Meitnerio</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Congratulations for completing the Periodic Table</source>
        <translation>Complimenti, hai completato la tavola periodica!</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Alkali Metals</source>
        <translation>Metalli alcalini</translation>
    </message>
    <message>
        <source>Alkaline Metals</source>
        <translation>Alcalino-terrosi</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Metalli di transizione</translation>
    </message>
    <message>
        <source>Aluminum Group</source>
        <translation>Gruppo del boro</translation>
    </message>
    <message>
        <source>Carbon Group</source>
        <translation>Gruppo del carbonio</translation>
    </message>
    <message>
        <source>Nitrogen Group</source>
        <translation>Gruppo dell’azoto</translation>
    </message>
    <message>
        <source>Oxygen Group</source>
        <translation>Calcogeni</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Alogeni</translation>
    </message>
    <message>
        <source>Nobel (Inert) Gases</source>
        <translation>Gas nobili (inerti)</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Attinidi</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>Nonmetals</source>
        <translation>Non metalli</translation>
    </message>
    <message>
        <source>Rare-Earth Elements</source>
        <translation>Terre rare</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Element Name</source>
        <translation>Nome dell’elemento</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Numero atomico</translation>
    </message>
    <message>
        <source>Atomic Mass</source>
        <translation>Massa atomica</translation>
    </message>
    <message>
        <source>AtomicMass</source>
        <translation>Massa atomica</translation>
    </message>
    <message>
        <source>Melting Point Celcius</source>
        <translation>Fusione (°C)</translation>
    </message>
    <message>
        <source>MeltingPoint</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>Boiling Point Celcius</source>
        <translation>Ebollizione (°C)</translation>
    </message>
    <message>
        <source>BoilingPoint</source>
        <translation>Punto di ebollizione</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>velmor08: cannot write the score folder %1; keeping the high scores in %2</source>
        <translation>velmor08: impossibile scrivere nella cartella dei punteggi %1; i migliori tempi restano in %2</translation>
    </message>
    <message>
        <source>velmor08: cannot save the high scores to %1</source>
        <translation>velmor08: impossibile salvare i migliori tempi in %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>cannot write the score folder</source>
        <translation>impossibile scrivere nella cartella dei punteggi</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>velmor08: another game kept the score folder %1 locked; keeping the high scores in %2</source>
        <translation>velmor08: un’altra partita ha tenuto bloccata la cartella dei punteggi %1; i migliori tempi restano in %2</translation>
    </message>
    <message>
        <source>another game kept the score folder locked</source>
        <translation>un’altra partita ha tenuto bloccata la cartella dei punteggi</translation>
    </message>
    <message>
        <source>velmor08: %1 is damaged, and a folder stands where its copy is to be kept; keeping its high scores in %2</source>
        <translation>velmor08: %1 è danneggiato, e al posto della sua copia c’è una cartella; i suoi migliori tempi restano in %2</translation>
    </message>
    <message>
        <source>damaged, and a folder stands where its copy is to be kept</source>
        <translation>danneggiato, e al posto della sua copia c’è una cartella</translation>
    </message>
    <message>
        <source>velmor08: the score folder %1 is not set up for the score writer; keeping the high scores in %2</source>
        <translation>velmor08: la cartella dei punteggi %1 non è predisposta per il programma dei punteggi; i migliori tempi restano in %2</translation>
    </message>
    <message>
        <source>the score folder is not set up (reinstalling the game sets it up)</source>
        <translation>la cartella dei punteggi non è predisposta (reinstallare il gioco la predispone)</translation>
    </message>
    <message>
        <source>velmor08: %1 is not a plain file; keeping its high scores in %2</source>
        <translation>velmor08: %1 non è un file normale; i suoi migliori tempi restano in %2</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>velmor08: the disk of the score folder %1 is full; keeping the high scores in %2</source>
        <translation>velmor08: il disco della cartella dei punteggi %1 è pieno; i migliori tempi restano in %2</translation>
    </message>
    <message>
        <source>Your record could not be saved.
%1</source>
        <translation>Non è stato possibile salvare il tuo record.
%1</translation>
    </message>
    <message>
        <source>velmor08: the score folder %1 does not answer; keeping the high scores in %2</source>
        <translation>velmor08: la cartella dei punteggi %1 non risponde; i migliori tempi restano in %2</translation>
    </message>
    <message>
        <source>the score folder does not answer</source>
        <translation>la cartella dei punteggi non risponde</translation>
    </message>
    <message>
        <source>Your record waits on this computer: the shared high-score table could not take it now. It will reach it by itself.</source>
        <translation>Il tuo record aspetta su questo computer: la tabella comune dei record non ha potuto accoglierlo ora. Ci arriverà da solo.</translation>
    </message>
    <message>
        <source>Your record kept on this computer has reached the shared high-score table.</source>
        <translation>Il tuo record conservato su questo computer è arrivato nella tabella comune dei record.</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Miglior tempo</translation>
    </message>
    <message>
        <source>Enter your Name.</source>
        <translation>Scrivi il tuo nome.</translation>
    </message>
    <message>
        <source>Enter your name.</source>
        <translation>Scrivi il tuo nome.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>lanthanide row, column %1</source>
        <translation>riga dei lantanidi, colonna %1</translation>
    </message>
    <message>
        <source>actinide row, column %1</source>
        <translation>riga degli attinidi, colonna %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vuota, %1</translation>
    </message>
    <message>
        <source>a tile, %1</source>
        <translation>una tessera, %1</translation>
    </message>
    <message>
        <source>Tile holder</source>
        <translation>Porta tessera</translation>
    </message>
    <message>
        <source>Tile to place: %1</source>
        <translation>Tessera da collocare: %1</translation>
    </message>
    <message>
        <source>Space or Enter picks up the tile and marks a cell, the arrow keys move the mark, Enter puts the tile on the marked cell, Escape puts it back. Or click the tile, then click its cell.</source>
        <translation>Spazio o Invio prende la tessera e segna una casella, le frecce spostano il segno, Invio mette la tessera sulla casella segnata, Esc la rimette a posto. Oppure fai clic sulla tessera, poi sulla sua casella.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rank %1: vacant</source>
        <translation>Posto %1: libero</translation>
    </message>
    <message>
        <source>Rank %1: no name, %2</source>
        <translation>Posto %1: senza nome, %2</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <translation>Posto %1: %2, %3</translation>
    </message>
    <message>
        <source>Periodic Table chart</source>
        <translation>Tavola periodica degli elementi</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Una partita</translation>
    </message>
    <message>
        <source>Choose a game from the Play Game menu. The chart is cleared, and one element at a time waits in the holder above it: put it on the cell where it belongs. Every tile put on a cell brings the next element. The clock runs until the last element is in its place. Pointing at a cell shows what the element is.</source>
        <translation>Scegli una partita dal menu Gioca. La tavola viene svuotata e un elemento alla volta aspetta nel porta tessera lì sopra: mettilo nella casella a cui appartiene. Ogni tessera messa su una casella porta l’elemento successivo. L’orologio corre finché l’ultimo elemento non è al suo posto. Puntando una casella si vede quale elemento è.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the chart larger and smaller. Ctrl+0 shows it at its own size, and Ctrl+9 fits it to the window, as for a projector.</source>
        <translation>Ctrl+Più e Ctrl+Meno, o Ctrl con la rotellina del mouse, ingrandiscono e rimpiccioliscono la tavola. Ctrl+0 la mostra nella sua dimensione, e Ctrl+9 la adatta alla finestra, come per un proiettore.</translation>
    </message>
    <message>
        <source>Drag the tile from the holder onto its cell. Or click the tile once, so that it follows the pointer, and then click its cell; Escape or a right click puts it back.</source>
        <translation>Trascina la tessera dal porta tessera alla sua casella. Oppure fai clic una volta sulla tessera, così che segua il puntatore, e poi fai clic sulla sua casella; Esc o un clic destro la rimette a posto.</translation>
    </message>
    <message>
        <source>F1 opens this help and Escape closes it; the game&apos;s clock runs on meanwhile.</source>
        <translation>F1 apre questa guida ed Esc la chiude; intanto l’orologio della partita continua a correre.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>Space or Enter picks up the tile and marks a cell of the chart. The arrow keys move the mark, and Space or Enter puts the tile on the marked cell. Escape puts the tile back in the holder.</source>
        <translation>Spazio o Invio prende la tessera e segna una casella della tavola. Le frecce spostano il segno, e Spazio o Invio mette la tessera sulla casella segnata. Esc rimette la tessera nel porta tessera.</translation>
    </message>
    <message>
        <source>The nine best times of each game are kept in %1, shared by everyone who plays on this computer. A player who cannot write there keeps them in %2.</source>
        <translation>I nove migliori tempi di ogni partita sono tenuti in %1, comuni a tutti quelli che giocano su questo computer. Chi non può scriverci li tiene in %2.</translation>
    </message>
    <message>
        <source>With the keys</source>
        <translation>Con la tastiera</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>Con il mouse</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ingrandire</translation>
    </message>
    <message>
        <source>Looking up elements</source>
        <translation>Consultare gli elementi</translation>
    </message>
    <message>
        <source>Outside a game the arrow keys move the mark over every cell of the chart, and the panel shows the marked element as pointing at it does. Escape or a click takes the mark away.</source>
        <translation>Fuori da una partita le frecce spostano il segno su ogni casella della tavola, e il pannello mostra l’elemento segnato come quando lo si indica. Esc o un clic tolgono il segno.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tavola periodica</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Show &amp;Metals</source>
        <translation>Mostra &amp;metalli</translation>
    </message>
    <message>
        <source>Show &amp;Nonmetals</source>
        <translation>Mostra &amp;non metalli</translation>
    </message>
    <message>
        <source>Show &amp;Rare-Earth</source>
        <translation>Mostra &amp;terre rare</translation>
    </message>
    <message>
        <source>&amp;Alkali Metals</source>
        <translation>Metalli &amp;alcalini</translation>
    </message>
    <message>
        <source>A&amp;lkaline Earth</source>
        <translation>Metalli alcalino-&amp;terrosi</translation>
    </message>
    <message>
        <source>&amp;Transition Metals</source>
        <translation>Metalli di t&amp;ransizione</translation>
    </message>
    <message>
        <source>Al&amp;uminum Group</source>
        <translation>Gruppo del &amp;boro</translation>
    </message>
    <message>
        <source>&amp;Carbon Group</source>
        <translation>Gruppo del &amp;carbonio</translation>
    </message>
    <message>
        <source>N&amp;itrogen Group</source>
        <translation>Gruppo dell’a&amp;zoto</translation>
    </message>
    <message>
        <source>&amp;Oxygen Group</source>
        <translation>Calc&amp;ogeni</translation>
    </message>
    <message>
        <source>&amp;Halogens</source>
        <translation>A&amp;logeni</translation>
    </message>
    <message>
        <source>No&amp;bel(Inert) Gases</source>
        <translation>&amp;Gas nobili</translation>
    </message>
    <message>
        <source>&amp;Lanthanide Series</source>
        <translation>&amp;Lantanidi</translation>
    </message>
    <message>
        <source>Actini&amp;de Series</source>
        <translation>Attini&amp;di</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>Mostra t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Play Game</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>Play &amp;Common Elements</source>
        <translation>Gioca elementi &amp;comuni</translation>
    </message>
    <message>
        <source>P&amp;lay All</source>
        <translation>Gioca &amp;tutti</translation>
    </message>
    <message>
        <source>Play C&amp;ommon w/o Atomic Number</source>
        <translation>Comuni &amp;senza numero atomico</translation>
    </message>
    <message>
        <source>Play &amp;All w/o Atomic Number</source>
        <translation>Tutti senza &amp;numero atomico</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>The velmor08 team</source>
        <translation>Il gruppo velmor08</translation>
    </message>
    <message>
        <source>Questions and ideas: see the README</source>
        <translation>Domande e idee: vedi il README</translation>
    </message>
    <message>
        <source>F1: help</source>
        <translation>F1: guida</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
</TS>
