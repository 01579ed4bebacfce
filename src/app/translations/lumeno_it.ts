<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Modalità sincronizzata</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>La modalità sincronizzata supporta solo due immagini delle stesse dimensioni.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Vista cartella</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferenze</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>La modalità di confronto supporta solo due immagini statiche.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Impossibile caricare le immagini.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Impossibile aprire l&apos;immagine.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>l&apos;elenco della cartella non lo include</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Impossibile caricare la cartella: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Ultima foto</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n immagine ha modifiche non salvate: salvala o scarta le modifiche prima.</numerusform>
            <numerusform>%n immagini hanno modifiche non salvate: salvane o scartane prima alcune.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>È possibile ritagliare solo immagini statiche.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>File salvato.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>File modificato</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura. Sovrascriverlo con l&apos;immagine modificata?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>File rimosso.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Spostare gli elementi nel cestino?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Spostato nel cestino.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>File copiato.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste già.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Il file di destinazione esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>File spostato.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>File copiato.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Impossibile mostrare %1 nella sua cartella.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Impossibile aprire la cartella %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>È possibile stampare solo immagini statiche.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>il suo tipo è sconosciuto e non è un&apos;immagine, un video o un documento PDF</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>i file di questo tipo (%1) non sono supportati</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>lasciato al suo posto, perché il suo file system non ha un cestino sicuro</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Sul file system di questi elementi non esiste alcuna cartella del cestino accessibile solo a te:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Eliminare definitivamente invece? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Nessun cestino sicuro</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Ordine casuale: DISATTIVO</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Ordine casuale: ATTIVO</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Presentazione: DISATTIVA</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Presentazione: ATTIVA</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Eliminare definitivamente l&apos;elemento?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>Eliminare definitivamente %n elemento?</numerusform>
            <numerusform>Eliminare definitivamente %n elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Rimosso: %n file</numerusform>
            <numerusform>Rimossi: %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Spostato nel cestino: %n file</numerusform>
            <numerusform>Spostati nel cestino: %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Sovrascrivere il file?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Spostato: %n elemento</numerusform>
            <numerusform>Spostati: %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Copiato: %n elemento</numerusform>
            <numerusform>Copiati: %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (annullato)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Impossibile aprire %1: il nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Impossibile modificare %1: il file non può essere letto come immagine.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>È possibile ruotare solo immagini statiche.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>È possibile capovolgere solo immagini statiche.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>È possibile ridimensionare solo immagini statiche.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>il file non esiste più</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>l&apos;immagine è troppo grande per essere aperta</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>non è stato possibile decodificarne il contenuto</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 è danneggiato: è stato possibile leggere solo parte dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Impossibile modificare %1: il file è danneggiato.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Niente da salvare: il file non può essere letto per intero.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Impossibile ridimensionare a %1 x %2: l&apos;immagine supererebbe %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>L’immagine è stata ricodificata.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metadati non trasferiti.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Metadati non trasferiti: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Metadati copiati invariati, perché non è stato possibile leggerli: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>commento</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>profilo colore</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Impossibile salvare %1: l&apos;orientamento nei suoi dati EXIF non può essere aggiornato.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Mantenuto invariato: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omesso: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>dati creati per l’immagine prima della modifica</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>il video in movimento</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>l’anteprima</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>la gain map</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>le altre viste</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>le altre immagini</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>l’indice delle immagini</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>dati dopo l’immagine</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Impossibile salvare %1: l&apos;orientamento nei suoi dati EXIF e XMP non può essere aggiornato.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Impossibile salvare %1: l&apos;orientamento nei suoi dati XMP non può essere aggiornato.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Un salvataggio interrotto ha lasciato una copia del file che stava salvando: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Alcuni salvataggi interrotti hanno lasciato copie dei file che stavano salvando: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Impossibile salvare %1: i file in formato %2 non possono essere scritti. Scegli un altro formato, come JPEG o PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Non mantenuto nel nuovo formato: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>miniatura</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>georeferenziazione</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>bit significativi</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>colore di sfondo</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n dimensione dell&apos;icona</numerusform>
            <numerusform>%n dimensioni dell&apos;icona</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n immagine</numerusform>
            <numerusform>%n immagini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit per campione</numerusform>
            <numerusform>%n bit per campione</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>colori CMYK</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>trasparenza</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>la propria compressione</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Impossibile salvare %1: contiene %2, che non può essere riscritto nel suo formato. Salva con nome può scrivere una copia in un altro formato.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Impossibile salvare %1: il file è troppo grande per essere riletto per intero, e ciò che contiene oltre all&apos;immagine non ha potuto essere mantenuto. Salva con nome può scrivere una copia in un altro formato.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Impossibile salvare %1: i dati XMP che puntano a ciò che segue l&apos;immagine supererebbero i 64 KB che un segmento JPEG può contenere.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Impossibile salvare %1: il disco è pieno.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Impossibile salvare %1: il file sarebbe più grande di quanto consentano il suo disco o il sistema.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Impossibile salvare %1: la sua cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Impossibile salvare %1: non hai il permesso di modificarlo.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Impossibile salvare %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Impossibile salvare %1: il nome non ha un&apos;estensione che indichi in quale formato scrivere.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Impossibile salvare %1: le immagini non possono essere scritte come %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Il contenuto di %1 non ha potuto essere ripristinato; è conservato in %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>una tavolozza di colori</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n fotogramma</numerusform>
            <numerusform>%n fotogrammi</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>il blocco %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>il box %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>l&apos;elemento %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>il tag %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Impossibile salvare %1: il file scritto non si rilegge come l&apos;immagine. Il file resta com&apos;era.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Impossibile salvare %1: la pagina %2 non può essere letta.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Impossibile salvare %1: l&apos;immagine %2 non può essere letta.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Impossibile salvare %1: il punto attivo del cursore non può essere collocato dopo un ridimensionamento.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Impossibile salvare %1: l&apos;immagine non può essere ruotata senza perdita.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Impossibile salvare %1: l&apos;immagine non può essere ruotata senza perdita (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Impossibile salvare %1: l&apos;immagine non è stata codificata come %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Impossibile salvare %1: la pagina %2 non può essere copiata.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Un salvataggio o una copia interrotti hanno lasciato un file incompleto accanto a quello che stavano scrivendo: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Salvataggi o copie interrotti hanno lasciato file incompleti accanto a quelli che stavano scrivendo: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Impossibile salvare %1: tutti i nomi per la copia che un salvataggio conserva accanto sono già in uso.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 è stato sostituito da un collegamento a %2 dopo l&apos;apertura. Sovrascrivere %2 con l&apos;immagine modificata?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Impossibile salvare %1: un altro programma ha modificato ciò che si trova lì durante il salvataggio.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Impossibile salvare %1: la voce dell&apos;icona %2 non può essere riscritta.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Impossibile salvare %1: le dimensioni di un&apos;icona Apple sono fissate dai loro tipi, e un ritaglio o un ridimensionamento le cambia.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Impossibile salvare %1: i puntatori a ciò che segue l'immagine non possono essere riscritti.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libere</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzate</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Immagine corrente</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Questo schermo</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Download degli aggiornamenti in corso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Aggiornamento scaricato</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Il pacchetto della versione %1 è stato scaricato in
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Non è stato aperto né eseguito. Installalo nel modo in cui il tuo sistema installa i pacchetti, dopo averne verificato la provenienza.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>circa un&apos;ora</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Annullare davvero il download?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>circa %n ora</numerusform>
            <numerusform>circa %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>Operazione completata correttamente.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Il file di destinazione esiste già.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Il file di origine non è scrivibile.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>La destinazione non è scrivibile.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Il file di origine non esiste.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>La destinazione non esiste.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>La cartella non è vuota.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Niente da fare.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Altro errore.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>Immagine JPEG</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Immagine BMP di Windows</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>Immagine GIF</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>Immagine %1</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>La cartella esiste già</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>La destinazione esiste già</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Sostituire il file di destinazione?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Unire le cartelle?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Esiste un file con questo nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Esiste una cartella con questo nome. Sostituirla?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>PREFERITI</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>[percorso]</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Inserisci il percorso di una cartella</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» non è una cartella.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>FullscreenInfoOverlay</name>
    <message>
        <source>FullscreenInfoOverlay</source>
        <translation>FullscreenInfoOverlay</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Nessun file aperto.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guida in linea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatta l&apos;assistenza clienti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Per nome (decrescente)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Per dimensione</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Per dimensione (decrescente)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Per data</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Per data (decrescente)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La lingua è stata cambiata. Riavvia l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Blocco zoom: ATTIVO</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Blocco zoom: DISATTIVO</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Prima foto</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Ultima foto</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Nessun file aperto.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Blocco vista: ATTIVO</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Blocco vista: DISATTIVO</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filtro: vicino più prossimo</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filtro: bilineare</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>presentazione</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>casuale</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>blocco zoom</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>blocco vista</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Vista cartella</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
</context>
<context>
    <name>PackageDownloader</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Impossibile usare la cartella %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>La cartella %1 non ti appartiene.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Impossibile rendere privata la cartella %1: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>L&apos;indirizzo del pacchetto %1 non è un indirizzo web sicuro.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Impossibile leggere la versione del pacchetto.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>Impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Impossibile scrivere il pacchetto: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>Il download è stato reindirizzato a %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Il download si è interrotto dopo %1 byte su %2.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Impossibile assegnare al pacchetto il nome %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Il pacchetto supera %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Inserisci la password:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La password non è corretta.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Stampa immagine</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Stampante:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Nessuna stampante trovata&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientamento pagina:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modalità colore:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>la stampante %1 non è disponibile</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>il lavoro di stampa non è stato completato</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>nessuna cartella temporanea: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Impossibile stampare: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Scegli la posizione del PDF</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>il suo contenuto non ha potuto essere ripristinato ed è conservato in %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Numero f</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameOverlay</name>
    <message>
        <source>OverlayHeaderWidget</source>
        <translation>OverlayHeaderWidget</translation>
    </message>
    <message>
        <source>OverlayHeaderLabel</source>
        <translation>OverlayHeaderLabel</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>OverlayCloseButton</source>
        <translation>OverlayCloseButton</translation>
    </message>
    <message>
        <source>ButtonSetLeft</source>
        <translation>ButtonSetLeft</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Un nome di file non può contenere «/».</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Un nome di file non può contenere un carattere nullo.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>«.» e «..» indicano cartelle, non file.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Il nome è troppo lungo.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>In percentuale:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>In dimensioni assolute:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Percentuale:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Vicino più prossimo</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineare</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bicubico</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Dimensioni comuni:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Seleziona:</translation>
    </message>
    <message>
        <source>1366 x 768</source>
        <translation>1366 x 768</translation>
    </message>
    <message>
        <source>1440 x 900</source>
        <translation>1440 x 900</translation>
    </message>
    <message>
        <source>1440 x 1050</source>
        <translation>1440 x 1050</translation>
    </message>
    <message>
        <source>1600 x 1200</source>
        <translation>1600 x 1200</translation>
    </message>
    <message>
        <source>1920 x 1080 (FullHD)</source>
        <translation>1920 x 1080 (FullHD)</translation>
    </message>
    <message>
        <source>1920 x 1200 (FullHD)</source>
        <translation>1920 x 1200 (FullHD)</translation>
    </message>
    <message>
        <source>2560 x 1080</source>
        <translation>2560 x 1080</translation>
    </message>
    <message>
        <source>2560 x 1440</source>
        <translation>2560 x 1440</translation>
    </message>
    <message>
        <source>2560 x 1600</source>
        <translation>2560 x 1600</translation>
    </message>
    <message>
        <source>3840 x 1600 (UW 4K)</source>
        <translation>3840 x 1600 (UW 4K)</translation>
    </message>
    <message>
        <source>3840 x 2160 (UHD-1)</source>
        <translation>3840 x 2160 (UHD-1)</translation>
    </message>
    <message>
        <source>Fit to desktop</source>
        <translation>Adatta al desktop</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Riempi il desktop (espandendo)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Ripristina:</translation>
    </message>
</context>
<context>
    <name>SaveConfirmOverlay</name>
    <message>
        <source>OverlayHeaderWidget</source>
        <translation>OverlayHeaderWidget</translation>
    </message>
    <message>
        <source>OverlayHeaderLabel</source>
        <translation>OverlayHeaderLabel</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>OverlayCloseButton</source>
        <translation>OverlayCloseButton</translation>
    </message>
    <message>
        <source>ButtonSetLeft</source>
        <translation>ButtonSetLeft</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>File supportati</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>SettingsDialog</source>
        <translation>SettingsDialog</translation>
    </message>
    <message>
        <source>StyledOptionsGroup</source>
        <translation>StyledOptionsGroup</translation>
    </message>
    <message>
        <source>Image view</source>
        <translation>Visualizzazione immagini</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Rotellina del mouse</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Cambia pagina</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoom avanti/indietro</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Passo dello zoom</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Al raggiungimento dell&apos;ultima/prima immagine:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fermarsi</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ricominciare</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Vista cartella</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Opzione di visualizzazione</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Cartelle + foto</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Solo foto</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Svuota cache</translation>
    </message>
    <message>
        <source>SettingsBottomWidget</source>
        <translation>SettingsBottomWidget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Preferenze — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copia in corso</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Spostamento in corso</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n elemento completato (%1)</numerusform>
            <numerusform>%n elementi completati (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copia di %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Spostamento di %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Arresto non appena il file in corso sarà completo…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (pipe con nome)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>né un file, né una cartella, né un collegamento</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>La cartella di destinazione %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 si trova già nella cartella %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Impossibile copiare la cartella %1 in se stessa (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Impossibile spostare la cartella %1 in se stessa (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Impossibile copiare la cartella %1 in %2, che è una delle sue sottocartelle.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Impossibile spostare la cartella %1 in %2, che è una delle sue sottocartelle.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 è %2, che non viene mai copiato; viene tralasciato.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>In %2 esiste già una cartella chiamata %1.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Non sostituito: %1 esiste già.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Non copiato: il file %1 si trova dove deve essere creata la cartella.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Impossibile leggere la cartella %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Impossibile spostare da parte il file %1, che si trova dove deve essere creata la cartella.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Impossibile scrivere la cartella %1 sul disco.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>Il nome di %1 non è UTF-8 valido; viene tralasciato.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Impossibile assegnare alla cartella %1 i permessi e le date di %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Il file che si trovava dove è stata creata la cartella %1 è conservato come %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Impossibile rimuovere la cartella %1 dopo averne spostato il contenuto: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 ha modifiche non salvate. Salvarle prima di continuare?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n immagine ha modifiche non salvate: %1. Salvarle prima di continuare?</numerusform>
            <numerusform>%n immagini hanno modifiche non salvate: %1. Salvarle prima di continuare?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Le modifiche scartate andranno perse.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>La pagina dell&apos;aggiornamento %1 non è un indirizzo web e non viene aperta.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>È stata rilasciata la versione %1 di %2.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Vuoi scaricare l&apos;aggiornamento adesso?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Vuoi aprire adesso la pagina web dell&apos;aggiornamento?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>Lo sviluppatore indica questo aggiornamento come obbligatorio.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Apertura non riuscita</translation>
    </message>
</context>
</TS>
