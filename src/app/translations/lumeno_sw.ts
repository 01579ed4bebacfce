<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Synkront läge</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Anpassa till fönstret</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Synkront läge stöder bara två bilder av samma storlek.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotera åt höger</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Spegelvänd horisontellt</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Spegelvänd vertikalt</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Flytta till papperskorgen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Mappvy</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Lämna helskärm</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Jämförelseläget stöder bara två statiska bilder.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Det gick inte att läsa in bilderna.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Det gick inte att öppna bilden.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>mappens fillista tar inte med den</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Det gick inte att läsa in mappen: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Det gick inte att läsa in filen.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Sista bilden</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Det gick inte att spara filen.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n bild har osparade ändringar: spara eller förkasta ändringarna först.</numerusform>
            <numerusform>%n bilder har osparade ändringar: spara eller förkasta några av dem först.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Det går bara att beskära statiska bilder.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Filen har sparats.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Filen har ändrats</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 har ändrats av ett annat program efter att den öppnades. Vill du skriva över den med den redigerade bilden?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Filen har tagits bort.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Flytta till papperskorgen</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Flytta objekt till papperskorgen?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Flyttad till papperskorgen.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Filen har kopierats.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen finns redan.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Målfilen finns redan. Vill du skriva över den?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Filen har flyttats.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Filen har kopierats.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Det gick inte att visa %1 i dess mapp.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Det gick inte att öppna mappen %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Det går bara att skriva ut statiska bilder.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>dess typ är okänd, och den är varken en bild, en video eller ett PDF-dokument</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>filer av den här typen (%1) stöds inte</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>lämnad på sin plats, eftersom filsystemet saknar en säker papperskorg</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Det finns ingen papperskorgsmapp som bara du kommer åt på filsystemet för dessa objekt:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Ta bort permanent i stället? Detta kan inte ångras.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Ingen säker papperskorg</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Slumpvis ordning: AV</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Slumpvis ordning: PÅ</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Bildspel: AV</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Bildspel: PÅ</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Vill du ta bort objektet permanent?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>Vill du ta bort %n objekt permanent?</numerusform>
            <numerusform>Vill du ta bort %n objekt permanent?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Ta bort permanent</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Borttagen: %n fil</numerusform>
            <numerusform>Borttagna: %n filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Flyttad till papperskorgen: %n fil</numerusform>
            <numerusform>Flyttade till papperskorgen: %n filer</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Vill du skriva över filen?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Flyttat: %n objekt</numerusform>
            <numerusform>Flyttade: %n objekt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Kopierat: %n objekt</numerusform>
            <numerusform>Kopierade: %n objekt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (avbrutet)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Det går inte att öppna %1: namnet är inte giltig UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Kan inte redigera %1: filen kunde inte läsas som en bild.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Det går bara att rotera statiska bilder.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Det går bara att spegelvända statiska bilder.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Det går bara att ändra storlek på statiska bilder.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>filen finns inte längre</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan inte läsas</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>bilden är för stor för att öppnas</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>innehållet kunde inte avkodas</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 är skadad: bara en del av bilden kunde läsas.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Kan inte redigera %1: filen är skadad.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Inget att spara: filen kunde inte läsas helt.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Kan inte ändra storlek till %1 x %2: bilden skulle bli större än %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>Bilden kodades om.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metadata fördes inte över.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Metadata som inte fördes över: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Metadata kopierades oförändrade eftersom de inte kunde läsas: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>kommentar</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>färgprofil</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Kan inte spara %1: orienteringen i dess EXIF-data kan inte uppdateras.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Det gick inte att öppna %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 finns inte.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Behölls oförändrat: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Utelämnat: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>data gjorda för bilden före redigeringen</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>rörelsevideon</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>förhandsvisningen</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>gain-kartan</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>de andra vyerna</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>de andra bilderna</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>bildindexet</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>data efter bilden</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Kan inte spara %1: orienteringen i dess EXIF- och XMP-data kan inte uppdateras.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Kan inte spara %1: orienteringen i dess XMP-data kan inte uppdateras.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>En sparåtgärd som avbröts lämnade kvar en kopia av filen som sparades: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Sparåtgärder som avbröts lämnade kvar kopior av filerna som sparades: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Kan inte spara %1: filer i formatet %2 kan inte skrivas. Välj ett annat format, till exempel JPEG eller PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Behölls inte i det nya formatet: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>miniatyrbild</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>georeferens</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>signifikanta bitar</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>bakgrundsfärg</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n sida</numerusform>
            <numerusform>%n sidor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n ikonstorlek</numerusform>
            <numerusform>%n ikonstorlekar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n bild</numerusform>
            <numerusform>%n bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit per sampel</numerusform>
            <numerusform>%n bitar per sampel</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>CMYK-färger</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>genomskinlighet</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>sin egen komprimering</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Kan inte spara %1: den innehåller %2, som inte kan skrivas tillbaka i dess format. Spara som kan skriva en kopia i ett annat format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Kan inte spara %1: filen är för stor för att läsas tillbaka i sin helhet, och det den innehåller utöver bilden kunde inte behållas. Spara som kan skriva en kopia i ett annat format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Kan inte spara %1: XMP-datan som pekar på det som följer efter bilden skulle växa förbi de 64 KB som ett JPEG-segment rymmer.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Det gick inte att spara %1: disken är full.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Det gick inte att spara %1: filen skulle bli större än dess disk eller systemet tillåter.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Det gick inte att spara %1: dess mapp är skrivskyddad.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Det gick inte att spara %1: du har inte behörighet att ändra den.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Det gick inte att spara %1: den är inte en vanlig fil.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Det gick inte att spara %1: namnet har inget filtillägg som anger vilket format som ska skrivas.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Det gick inte att spara %1: bilder kan inte skrivas som %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Det som %1 innehöll kunde inte läggas tillbaka; det har sparats i %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>en färgpalett</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n bildruta</numerusform>
            <numerusform>%n bildrutor</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>blocket %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>boxen %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>objektet %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>taggen %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Kan inte spara %1: den skrivna filen gick inte att läsa tillbaka som bilden. Filen lämnas som den var.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Kan inte spara %1: sidan %2 kan inte läsas.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Kan inte spara %1: bild %2 kan inte läsas.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Kan inte spara %1: markörens aktiva punkt kan inte placeras efter en skalning.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Kan inte spara %1: bilden kan inte vridas utan förlust.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Kan inte spara %1: bilden kan inte vridas utan förlust (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Kan inte spara %1: bilden kunde inte kodas som %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Kan inte spara %1: sidan %2 kan inte kopieras.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>En spar- eller kopieringsåtgärd som avbröts lämnade kvar en ofullständig fil bredvid den som skrevs: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Spar- eller kopieringsåtgärder som avbröts lämnade kvar ofullständiga filer bredvid de som skrevs: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Det gick inte att spara %1: alla namn för kopian som en sparåtgärd behåller bredvid den är upptagna.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 har ersatts av en länk till %2 efter att den öppnades. Vill du skriva över %2 med den redigerade bilden?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Det gick inte att spara %1: ett annat program ändrade det som finns där medan det sparades.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Kan inte spara %1: ikonens post %2 kan inte skrivas tillbaka.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Kan inte spara %1: storlekarna i en Apple-ikon bestäms av deras typer, och en beskärning eller skalning ändrar dem.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Kan inte spara %1: pekarna till det som följer efter bilden kan inte skrivas på nytt.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Bildförhållande</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Fritt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassat</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Aktuell bild</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Den här skärmen</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Hämtar uppdateringar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Uppdateringen har hämtats</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Paketet för version %1 har hämtats till
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Det har varken öppnats eller körts. Installera det på det sätt som ditt system installerar paket, när du har kontrollerat var det kommer ifrån.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Återstående tid</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>ungefär en timme</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekund</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Återstående tid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Vill du verkligen avbryta hämtningen?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>ungefär %n timme</numerusform>
            <numerusform>ungefär %n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>Åtgärden har slutförts.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Målfilen finns redan.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Källfilen är skrivskyddad.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Målet är skrivskyddat.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Källfilen finns inte.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Målet finns inte.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Mappen är inte tom.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Inget att göra.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Annat fel.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG-bild</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-bild</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows BMP-bild</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF-bild</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alla bilder</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1-bild</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Källa:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Tillämpa på alla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Filen finns redan</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Mappen finns redan</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Målet finns redan</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Vill du ersätta målfilen?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Vill du slå samman mapparna?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Det finns en fil med det namnet. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Det finns en mapp med det namnet. Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>FAVORITER</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>DATOR</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>sökväg</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gå till</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Ange mappens sökväg</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Bildspel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; är inte en mapp.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Det finns ingen mapp med namnet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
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
        <translation>Ingen fil har öppnats.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Visa inte igen</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Anpassa till fönstret</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Verklig storlek</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanliga frågor</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakta kundtjänst</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotera åt höger</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Spegelvänd horisontellt</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Spegelvänd vertikalt</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortera</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Efter namn</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Efter namn (fallande)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Efter storlek</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Efter storlek (fallande)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Efter tid</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Efter tid (fallande)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket har bytts. Starta om programmet.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Zoomlås: PÅ</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Zoomlås: AV</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Första bilden</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Sista bilden</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Ingen fil har öppnats.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Vylås: PÅ</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Vylås: AV</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filter: närmaste granne</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filter: bilinjär</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>bildspel</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>slumpvis</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>zoomlås</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>vylås</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Flytta till papperskorgen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Mappvy</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Anpassa till fönstret</translation>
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
        <translation>Mappen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Mappen %1 kan inte skapas: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Mappen %1 kan inte användas: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>Mappen %1 tillhör inte dig.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Mappen %1 kan inte göras privat: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>Paketadressen %1 är inte en säker webbadress.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Paketets version kan inte läsas.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kan inte ersättas: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Paketet kan inte skrivas: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Hämtningen misslyckades: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>Hämtningen omdirigerades till %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Hämtningen avslutades efter %1 av %2 byte.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Paketet kan inte få namnet %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Paketet är större än %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Välj mapp</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Ange ditt lösenord:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Skriv ut bild</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Skrivare:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Inga skrivare hittades&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sidorientering:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Färgläge:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Anpassa till sidan</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportera PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kan inte skrivas</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>skrivaren %1 är inte tillgänglig</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>utskriftsjobbet slutfördes inte</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>ingen tillfällig mapp: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Det gick inte att skriva ut: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Välj plats för PDF-filen</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>det som den innehöll kunde inte läggas tillbaka och har sparats i %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Fil skapad</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Fil ändrad</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Exponeringstid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Bländartal</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blixt</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brännvidd</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n sida</numerusform>
            <numerusform>%n sidor</numerusform>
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
        <translation>Byt namn på fil</translation>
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
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Ett filnamn får inte innehålla &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Ett filnamn får inte innehålla ett nulltecken.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>&quot;.&quot; och &quot;..&quot; är namn på mappar, inte på filer.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Namnet är för långt.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>I procent:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>I absolut storlek:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Procent:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Behåll bildförhållandet</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Närmaste</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinjär</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bikubisk</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Vanliga storlekar:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Välj:</translation>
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
        <translation>Anpassa till skrivbordet</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Fyll skrivbordet (förstorande)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Återställ:</translation>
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
        <translation>Osparade ändringar</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Filer som stöds</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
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
        <translation>Bildvisning</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Inställning för mushjulet</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zooma in/ut</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Zoomsteg</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>När sista/första bilden nås:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Börja om</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Mappvy</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Visningsalternativ</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Mapp + bilder</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Endast bilder</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Rensa cache</translation>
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
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Inställningar — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopierar</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Flyttar</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n objekt klart (%1)</numerusform>
            <numerusform>%n objekt klara (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Kopierar %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Flyttar %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Stoppar så snart den aktuella filen är klar…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>en FIFO (namngiven pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>en socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>en enhet</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>varken en fil, en mapp eller en länk</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>Målmappen %1 finns inte.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 finns redan i mappen %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Kan inte kopiera mappen %1 till sig själv (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Kan inte flytta mappen %1 till sig själv (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Kan inte kopiera mappen %1 till %2, som är en av dess egna undermappar.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Kan inte flytta mappen %1 till %2, som är en av dess egna undermappar.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan inte läsa %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 är %2, vilket aldrig kopieras; den hoppas över.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Det finns redan en mapp med namnet %1 i %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Inte ersatt: %1 finns redan där.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Inte kopierad: filen %1 ligger där mappen ska skapas.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Kan inte läsa mappen %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Kan inte flytta undan filen %1, som ligger där mappen ska skapas.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Det gick inte att skapa mappen %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Det gick inte att skriva mappen %1 till disken.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>Namnet på %1 är inte giltig UTF-8; den hoppas över.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Mappen %1 kunde inte få behörigheterna och tiderna från %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Filen som låg där mappen %1 skapades har sparats som %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Mappen %1 kunde inte tas bort efter att dess innehåll flyttats: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Osparade ändringar</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 har osparade ändringar. Vill du spara dem innan du fortsätter?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n bild har osparade ändringar: %1. Vill du spara dem innan du fortsätter?</numerusform>
            <numerusform>%n bilder har osparade ändringar: %1. Vill du spara dem innan du fortsätter?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Förkastade ändringar går förlorade.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>Uppdateringens sida %1 är inte en webbadress och öppnas inte.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatering</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>Version %1 av %2 har släppts.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Vill du hämta uppdateringen nu?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Vill du öppna uppdateringens webbsida nu?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>Utgivaren har markerat den här uppdateringen som obligatorisk.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Det gick inte att öppna</translation>
    </message>
</context>
</TS>
