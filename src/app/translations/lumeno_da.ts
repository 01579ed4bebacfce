<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Hjemmeside</translation>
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
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Synkron tilstand</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Tilpas til vindue</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Synkron tilstand understøtter kun to billeder af samme størrelse.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Roter til venstre</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Roter til højre</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Spejlvend vandret</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Spejlvend lodret</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Tilpas størrelse</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Flyt til papirkurven</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Mappevisning</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Afslut fuld skærm</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Sammenligningstilstand understøtter kun to statiske billeder.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Billederne kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Kunne ikke åbne billedet.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>mappens filliste medtager den ikke</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan ikke åbne %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Kunne ikke indlæse mappen: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Filen kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Sidste billede</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Filen kunne ikke gemmes.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n billede har ugemte ændringer: gem eller kassér ændringerne først.</numerusform>
            <numerusform>%n billeder har ugemte ændringer: gem eller kassér nogle af dem først.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Kan kun beskære statiske billeder.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Filen er gemt.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Filen er ændret</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 er blevet ændret af et andet program, efter at den blev åbnet. Vil du overskrive den med det redigerede billede?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Filen er fjernet.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Flyt til papirkurven</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Flyt element(er) til papirkurven?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Flyttet til papirkurven.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Filen er kopieret.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen findes allerede.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Destinationsfilen findes allerede. Vil du overskrive den?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Filen er flyttet.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Filen er kopieret.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Kunne ikke vise %1 i dens mappe.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Kunne ikke åbne mappen %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Kan kun udskrive statiske billeder.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>dens type er ukendt, og den er hverken et billede, en video eller et PDF-dokument</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>filer af denne type (%1) understøttes ikke</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>efterladt på sin plads, da filsystemet ikke har nogen sikker papirkurv</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Der findes ingen papirkurvsmappe, som kun du har adgang til, på filsystemet for disse elementer:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Slet permanent i stedet? Dette kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Ingen sikker papirkurv</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Blandet rækkefølge: FRA</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Blandet rækkefølge: TIL</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Diasshow: FRA</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Diasshow: TIL</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n mere</numerusform>
            <numerusform>og %n mere</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Vil du slette elementet permanent?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>Vil du slette %n element permanent?</numerusform>
            <numerusform>Vil du slette %n elementer permanent?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Slet permanent</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Fjernet: %n fil</numerusform>
            <numerusform>Fjernet: %n filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Flyttet til papirkurven: %n fil</numerusform>
            <numerusform>Flyttet til papirkurven: %n filer</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Vil du overskrive filen?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Flyttet: %n element</numerusform>
            <numerusform>Flyttet: %n elementer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Kopieret: %n element</numerusform>
            <numerusform>Kopieret: %n elementer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (annulleret)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Kan ikke åbne %1: navnet er ikke gyldig UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Kan ikke redigere %1: filen kunne ikke læses som et billede.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Kan kun rotere statiske billeder.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Kan kun spejlvende statiske billeder.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Kan kun ændre størrelse på statiske billeder.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>filen findes ikke længere</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan ikke læses</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>billedet er for stort til at åbne</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>indholdet kunne ikke afkodes</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 er beskadiget: kun en del af billedet kunne læses.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Kan ikke redigere %1: filen er beskadiget.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Intet at gemme: filen kunne ikke læses helt.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Kan ikke ændre størrelsen til %1 x %2: billedet ville blive større end %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>Billedet blev kodet igen.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metadata blev ikke overført.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Metadata, der ikke blev overført: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Metadata kopieret uændret, da de ikke kunne læses: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>kommentar</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>farveprofil</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Kan ikke gemme %1: retningen i dens EXIF-data kan ikke opdateres.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 findes ikke.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Bevaret uændret: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Udeladt: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>data lavet til billedet før redigeringen</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>bevægelsesvideoen</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>forhåndsvisningen</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>gain-kortet</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>de andre visninger</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>de andre billeder</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>billedindekset</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>data efter billedet</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Kan ikke gemme %1: retningen i dens EXIF- og XMP-data kan ikke opdateres.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Kan ikke gemme %1: retningen i dens XMP-data kan ikke opdateres.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>En afbrudt lagring efterlod en kopi af den fil, der var ved at blive gemt: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Afbrudte lagringer efterlod kopier af de filer, der var ved at blive gemt: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Kan ikke gemme %1: filer i formatet %2 kan ikke skrives. Vælg et andet format, f.eks. JPEG eller PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Ikke bevaret i det nye format: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>miniature</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>georeference</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>signifikante bit</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>baggrundsfarve</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n side</numerusform>
            <numerusform>%n sider</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n ikonstørrelse</numerusform>
            <numerusform>%n ikonstørrelser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n billede</numerusform>
            <numerusform>%n billeder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit pr. sample</numerusform>
            <numerusform>%n bit pr. sample</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>CMYK-farver</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>gennemsigtighed</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>sin egen komprimering</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Kan ikke gemme %1: den indeholder %2, som ikke kan skrives tilbage i dens format. Gem som kan skrive en kopi i et andet format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Kan ikke gemme %1: filen er for stor til at blive læst helt igen, og det, den indeholder ud over sit billede, kunne ikke bevares. Gem som kan skrive en kopi i et andet format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Kan ikke gemme %1: XMP-dataene, der peger på det, der følger efter billedet, ville vokse ud over de 64 KB, et JPEG-segment kan rumme.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Kunne ikke gemme %1: disken er fuld.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Kunne ikke gemme %1: filen ville blive større, end dens disk eller systemet tillader.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Kunne ikke gemme %1: dens mappe er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Kunne ikke gemme %1: du har ikke tilladelse til at ændre den.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Kunne ikke gemme %1: den er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Kunne ikke gemme %1: navnet har ingen filendelse, der angiver, hvilket format der skal skrives.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Kunne ikke gemme %1: billeder kan ikke skrives som %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Det, som %1 indeholdt, kunne ikke lægges tilbage; det er gemt i %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>en farvepalet</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n billede i sekvensen</numerusform>
            <numerusform>%n billeder i sekvensen</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>blokken %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>boksen %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>elementet %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>mærket %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Kan ikke gemme %1: den skrevne fil kunne ikke læses tilbage som billedet. Filen er efterladt, som den var.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Kan ikke gemme %1: side %2 kan ikke læses.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Kan ikke gemme %1: billede %2 kan ikke læses.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Kan ikke gemme %1: markørens aktive punkt kan ikke placeres efter en skalering.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Kan ikke gemme %1: billedet kan ikke drejes uden tab.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Kan ikke gemme %1: billedet kan ikke drejes uden tab (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Kan ikke gemme %1: billedet kunne ikke kodes som %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Kan ikke gemme %1: side %2 kan ikke kopieres.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>En afbrudt lagring eller kopiering efterlod en ufærdig fil ved siden af den fil, den var ved at skrive: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Afbrudte lagringer eller kopieringer efterlod ufærdige filer ved siden af de filer, de var ved at skrive: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Kunne ikke gemme %1: alle navne til den kopi, som en lagring gemmer ved siden af den, er optaget.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 er blevet erstattet af et link til %2, efter at den blev åbnet. Vil du overskrive %2 med det redigerede billede?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Kunne ikke gemme %1: et andet program ændrede det, der står der, mens det blev gemt.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Kan ikke gemme %1: ikonets post %2 kan ikke skrives tilbage.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Kan ikke gemme %1: størrelserne i et Apple-ikon er fastlagt af deres typer, og en beskæring eller skalering ændrer dem.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Kan ikke gemme %1: henvisningerne til det, der følger efter billedet, kan ikke skrives på ny.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Størrelsesforhold</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Aktuelt billede</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Denne skærm</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Henter opdateringer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Opdateringen er hentet</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Pakken til version %1 er hentet til
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Den er hverken blevet åbnet eller kørt. Installer den på den måde, dit system installerer pakker, når du har kontrolleret, hvor den kommer fra.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Resterende tid</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukendt</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>omkring en time</translation>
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
        <translation>Resterende tid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Er du sikker på, at du vil annullere overførslen?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>omkring %n time</numerusform>
            <numerusform>omkring %n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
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
        <translation>Handlingen er fuldført.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Destinationsfilen findes allerede.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Kildefilen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Destinationen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Kildefilen findes ikke.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Destinationen findes ikke.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Mappen er ikke tom.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Intet at gøre.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Anden fejl.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG-billede</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-billede</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows BMP-billede</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF-billede</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle billeder</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1-billede</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kilde:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Anvend på alle</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Filen findes allerede</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Mappen findes allerede</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Destinationen findes allerede</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Vil du erstatte destinationsfilen?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Vil du flette mapperne?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Der findes en fil med det navn. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Der findes en mappe med det navn. Vil du erstatte den?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>FAVORITTER</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>sti</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gå til</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Indtast stien til mappen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Diasshow</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; er ikke en mappe.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Der findes ingen mappe med navnet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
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
        <translation>Ingen fil er åbnet.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Vis ikke igen</translation>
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
        <translation>Filer</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Tilpas til vindue</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Roter til venstre</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Roter til højre</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Spejlvend vandret</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Spejlvend lodret</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortér</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Efter navn</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Efter navn (faldende)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Efter størrelse</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Efter størrelse (faldende)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Efter tid</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Efter tid (faldende)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Sproget er skiftet. Genstart programmet.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Zoomlås: TIL</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Zoomlås: FRA</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Første billede</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Sidste billede</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Åbn billede</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Ingen fil er åbnet.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Visningslås: TIL</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Visningslås: FRA</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filter: nærmeste nabo</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filter: bilineær</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>diasshow</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>blandet</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>zoomlås</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>visningslås</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Flyt til papirkurven</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Mappevisning</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Tilpas til vindue</translation>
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
        <translation>Mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Mappen %1 kan ikke oprettes: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Mappen %1 kan ikke bruges: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>Mappen %1 tilhører ikke dig.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Mappen %1 kan ikke gøres privat: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>Pakkens adresse %1 er ikke en sikker webadresse.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Pakkens version kan ikke læses.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kan ikke erstattes: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Pakken kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Hentningen mislykkedes: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>Hentningen blev omdirigeret til %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Hentningen stoppede efter %1 af %2 byte.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Pakken kan ikke få navnet %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Pakken er større end %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Vælg mappe</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Indtast din adgangskode:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Udskriv billede</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Ingen printere fundet&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Papirretning:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggende</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Farvetilstand:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråtoner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Tilpas til siden</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksporter PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kan ikke skrives</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>printeren %1 er ikke tilgængelig</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>jobbet blev ikke fuldført</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>ingen midlertidig mappe: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Kunne ikke udskrive: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Vælg placering til PDF-filen</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>det, den indeholdt, kunne ikke lægges tilbage og er gemt i %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Fil oprettet</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Fil ændret</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Eksponeringstid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blændetal</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brændvidde</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 sek.</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n side</numerusform>
            <numerusform>%n sider</numerusform>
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
        <translation>Omdøb fil</translation>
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
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Et filnavn må ikke indeholde &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Et filnavn må ikke indeholde et nultegn.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>&quot;.&quot; og &quot;..&quot; er navne på mapper, ikke på filer.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Navnet er for langt.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Tilpas størrelse</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>I procent:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>I absolut størrelse:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Procent:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Højde:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Bevar størrelsesforhold</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Nærmeste</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineær</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bikubisk</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Almindelige størrelser:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Vælg:</translation>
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
        <translation>Tilpas til skrivebordet</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Udfyld skrivebordet (udvidende)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Nulstil:</translation>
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
        <translation>Ugemte ændringer</translation>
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
        <translation>Gem</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kassér</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Understøttede filer</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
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
        <translation>Billedvisning</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Indstilling for musehjul</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Bladre</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoom ind/ud</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Zoomtrin</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Ved sidste/første billede:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Start forfra</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Mappevisning</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Visningsindstilling</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Mapper + billeder</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Kun billeder</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Ryd cache</translation>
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
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Indstillinger — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopierer</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Flytter</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n element færdigt (%1)</numerusform>
            <numerusform>%n elementer færdige (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Kopierer %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Flytter %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Stopper, så snart den aktuelle fil er færdig…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>en FIFO (navngivet pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>en socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>en enhed</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>hverken en fil, en mappe eller et link</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>Destinationsmappen %1 findes ikke.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 er allerede i mappen %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Kan ikke kopiere mappen %1 ind i sig selv (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Kan ikke flytte mappen %1 ind i sig selv (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Kan ikke kopiere mappen %1 til %2, som er en af dens egne undermapper.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Kan ikke flytte mappen %1 til %2, som er en af dens egne undermapper.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan ikke læse %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 er %2, som aldrig kopieres; den udelades.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Der findes allerede en mappe med navnet %1 i %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Ikke erstattet: %1 findes der allerede.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Ikke kopieret: filen %1 ligger, hvor mappen skal oprettes.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Kan ikke læse mappen %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Kan ikke flytte filen %1, som ligger, hvor mappen skal oprettes, til side.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Kunne ikke oprette mappen %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Kunne ikke skrive mappen %1 til disken.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>Navnet på %1 er ikke gyldig UTF-8; det udelades.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Mappen %1 kunne ikke få tilladelserne og tidsstemplerne fra %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Filen, der lå, hvor mappen %1 blev oprettet, er gemt som %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Mappen %1 kunne ikke fjernes, efter at dens indhold blev flyttet: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Ugemte ændringer</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 har ugemte ændringer. Vil du gemme dem, før du fortsætter?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n mere</numerusform>
            <numerusform>og %n mere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n billede har ugemte ændringer: %1. Vil du gemme dem, før du fortsætter?</numerusform>
            <numerusform>%n billeder har ugemte ændringer: %1. Vil du gemme dem, før du fortsætter?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Kasserede ændringer går tabt.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>Opdateringens side %1 er ikke en webadresse og åbnes ikke.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>Version %1 af %2 er udgivet.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Vil du hente opdateringen nu?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Vil du åbne opdateringens webside nu?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>Udgiveren har markeret denne opdatering som påkrævet.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Kunne ikke åbne</translation>
    </message>
</context>
</TS>
