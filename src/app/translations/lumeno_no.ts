<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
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
        <translation>Støtte</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versjon: %1</translation>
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
        <translation>Synkron modus</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Tilpass til vinduet</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Synkron modus støtter bare to bilder av samme størrelse.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Roter mot venstre</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Roter mot høyre</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Speilvend vannrett</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Speilvend loddrett</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskjær</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Endre størrelse</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Flytt til papirkurven</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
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
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Avslutt fullskjerm</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Sammenligningsmodus støtter bare to statiske bilder.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Kunne ikke laste inn bildene.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Kunne ikke åpne bildet.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>mappens filliste tar den ikke med</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan ikke åpne %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Kunne ikke laste inn mappen: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Kunne ikke laste inn filen.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Siste bilde</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Kunne ikke lagre filen.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n bilde har ulagrede endringer: lagre eller forkast endringene først.</numerusform>
            <numerusform>%n bilder har ulagrede endringer: lagre eller forkast noen av dem først.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Kan bare beskjære statiske bilder.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Filen er lagret.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Filen er endret</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 er endret av et annet program etter at den ble åpnet. Vil du overskrive den med det redigerte bildet?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Filen er fjernet.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Flytt til papirkurven</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Vil du flytte element(er) til papirkurven?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Flyttet til papirkurven.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Filen er kopiert.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen finnes allerede.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Målfilen finnes allerede. Vil du overskrive den?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Filen er flyttet.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Filen er kopiert.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Kunne ikke vise %1 i mappen den ligger i.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Kunne ikke åpne mappen %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Kan bare skrive ut statiske bilder.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>typen er ukjent, og det er verken et bilde, en video eller et PDF-dokument</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>filer av denne typen (%1) støttes ikke</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>latt være der den er, fordi filsystemet ikke har noen trygg papirkurv</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Det finnes ingen papirkurvmappe som bare du har tilgang til, på filsystemet til disse elementene:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Slette permanent i stedet? Dette kan ikke angres.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Ingen trygg papirkurv</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Tilfeldig rekkefølge: AV</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Tilfeldig rekkefølge: PÅ</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Lysbildefremvisning: AV</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Lysbildefremvisning: PÅ</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n til</numerusform>
            <numerusform>og %n til</numerusform>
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
        <translation>Slett permanent</translation>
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
            <numerusform>Kopiert: %n element</numerusform>
            <numerusform>Kopiert: %n elementer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (avbrutt)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Kan ikke åpne %1: navnet er ikke gyldig UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Kan ikke redigere %1: filen kunne ikke leses som et bilde.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Kan bare rotere statiske bilder.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Kan bare speilvende statiske bilder.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Kan bare endre størrelse på statiske bilder.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>filen finnes ikke lenger</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan ikke leses</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>bildet er for stort til å åpnes</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>innholdet kunne ikke dekodes</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 er skadet: bare en del av bildet kunne leses.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Kan ikke redigere %1: filen er skadet.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Ingenting å lagre: filen kunne ikke leses helt.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Kan ikke endre størrelsen til %1 x %2: bildet ville blitt større enn %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>Bildet ble kodet på nytt.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metadata ble ikke overført.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Metadata som ikke ble overført: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Metadata kopiert uendret, fordi de ikke kunne leses: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>kommentar</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>fargeprofil</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Kan ikke lagre %1: retningen i EXIF-dataene kan ikke oppdateres.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Kunne ikke åpne %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 finnes ikke.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Beholdt uendret: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Utelatt: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>data laget for bildet før redigeringen</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>bevegelsesvideoen</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>forhåndsvisningen</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>gain-kartet</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>de andre visningene</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>de andre bildene</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>bildeindeksen</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>data etter bildet</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Kan ikke lagre %1: retningen i EXIF- og XMP-dataene kan ikke oppdateres.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Kan ikke lagre %1: retningen i XMP-dataene kan ikke oppdateres.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>En avbrutt lagring etterlot en kopi av filen som ble lagret: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Avbrutte lagringer etterlot kopier av filene som ble lagret: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Kan ikke lagre %1: filer i formatet %2 kan ikke skrives. Velg et annet format, for eksempel JPEG eller PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Ikke beholdt i det nye formatet: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>miniatyrbilde</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>georeferanse</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>signifikante biter</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>bakgrunnsfarge</translation>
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
            <numerusform>%n bilde</numerusform>
            <numerusform>%n bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit per sampel</numerusform>
            <numerusform>%n bit per sampel</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>CMYK-farger</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>gjennomsiktighet</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>sin egen komprimering</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Kan ikke lagre %1: den inneholder %2, som ikke kan skrives tilbake i formatet. Lagre som kan skrive en kopi i et annet format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Kan ikke lagre %1: filen er for stor til å leses inn igjen i sin helhet, og det den inneholder ved siden av bildet kunne ikke beholdes. Lagre som kan skrive en kopi i et annet format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Kan ikke lagre %1: XMP-dataene som peker på det som følger etter bildet, ville vokse forbi de 64 KB et JPEG-segment rommer.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Kunne ikke lagre %1: disken er full.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Kunne ikke lagre %1: filen ville blitt større enn disken eller systemet tillater.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Kunne ikke lagre %1: mappen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Kunne ikke lagre %1: du har ikke tillatelse til å endre den.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Kunne ikke lagre %1: den er ikke en vanlig fil.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Kunne ikke lagre %1: navnet har ingen filendelse som angir hvilket format som skal skrives.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Kunne ikke lagre %1: bilder kan ikke skrives som %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Det %1 inneholdt, kunne ikke legges tilbake; det er beholdt i %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>en fargepalett</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n bilde i sekvensen</numerusform>
            <numerusform>%n bilder i sekvensen</numerusform>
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
        <translation>taggen %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Kan ikke lagre %1: den skrevne filen kunne ikke leses tilbake som bildet. Filen er latt være som den var.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Kan ikke lagre %1: side %2 kan ikke leses.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Kan ikke lagre %1: bilde %2 kan ikke leses.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Kan ikke lagre %1: pekerens aktive punkt kan ikke plasseres etter en skalering.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Kan ikke lagre %1: bildet kan ikke dreies uten tap.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Kan ikke lagre %1: bildet kan ikke dreies uten tap (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Kan ikke lagre %1: bildet kunne ikke kodes som %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Kan ikke lagre %1: side %2 kan ikke kopieres.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>En avbrutt lagring eller kopiering etterlot en uferdig fil ved siden av filen den skrev: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Avbrutte lagringer eller kopieringer etterlot uferdige filer ved siden av filene de skrev: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Kunne ikke lagre %1: alle navn for kopien som en lagring beholder ved siden av den, er opptatt.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 er erstattet av en lenke til %2 etter at den ble åpnet. Vil du overskrive %2 med det redigerte bildet?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Kunne ikke lagre %1: et annet program endret det som ligger der mens det ble lagret.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Kan ikke lagre %1: ikonets oppføring %2 kan ikke skrives tilbake.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Kan ikke lagre %1: størrelsene i et Apple-ikon er fastsatt av typene deres, og en beskjæring eller skalering endrer dem.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Kan ikke lagre %1: pekerne til det som følger etter bildet, kan ikke skrives på nytt.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Beskjær</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Utvalg</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Sideforhold</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Fritt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Gjeldende bilde</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Denne skjermen</translation>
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
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Laster ned oppdateringer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Oppdateringen er lastet ned</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Pakken for versjon %1 er lastet ned til
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Den er verken åpnet eller kjørt. Installer den slik systemet ditt installerer pakker, etter at du har sjekket hvor den kommer fra.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Gjenstående tid</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukjent</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>omtrent én time</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutt</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekund</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Gjenstående tid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Er du sikker på at du vil avbryte nedlastingen?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>omtrent %n time</numerusform>
            <numerusform>omtrent %n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutt</numerusform>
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
        <translation>Handlingen er fullført.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Målfilen finnes allerede.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Kildefilen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Målet er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Kildefilen finnes ikke.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Målet finnes ikke.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Mappen er ikke tom.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Ingenting å gjøre.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Annen feil.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG-bilde</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-bilde</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows BMP-bilde</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF-bilde</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle bilder</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1-bilde</translation>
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
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Bruk på alle</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Filen finnes allerede</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Mappen finnes allerede</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Målet finnes allerede</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Vil du erstatte målfilen?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Vil du slå sammen mappene?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Det finnes en fil med det navnet. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Det finnes en mappe med det navnet. Vil du erstatte den?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>FAVORITTER</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>DATAMASKIN</translation>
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
        <translation>Skriv inn stien til mappen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Lysbildefremvisning</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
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
        <translation>Det finnes ingen mappe med navnet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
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
        <translation>Ingen fil er åpnet.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Ikke vis igjen</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Lagre som...</translation>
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
        <translation>Tilpass til vinduet</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stilte spørsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Roter mot venstre</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Roter mot høyre</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Speilvend vannrett</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Speilvend loddrett</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskjær</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorter</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Etter navn</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Etter navn (synkende)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Etter størrelse</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Etter størrelse (synkende)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Etter tid</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Etter tid (synkende)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket er byttet. Start programmet på nytt.</translation>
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
        <translation>Første bilde</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Siste bilde</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Åpne bilde</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Ingen fil er åpnet.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Visningslås: PÅ</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Visningslås: AV</translation>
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
        <translation>lysbildefremvisning</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>tilfeldig</translation>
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
        <translation>Flytt til papirkurven</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskjær</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Mappevisning</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Tilpass til vinduet</translation>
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
        <translation>Mappen %1 kan ikke opprettes.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Mappen %1 kan ikke opprettes: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Mappen %1 kan ikke brukes: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>Mappen %1 tilhører ikke deg.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Mappen %1 kan ikke gjøres privat: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>Pakkeadressen %1 er ikke en sikker nettadresse.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Pakkens versjon kan ikke leses.</translation>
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
        <translation>Nedlastingen mislyktes: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>Nedlastingen ble omdirigert til %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Nedlastingen stoppet etter %1 av %2 byte.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Pakken kan ikke få navnet %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Pakken er større enn %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Velg mappe</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Skriv inn passordet ditt:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Passordet er feil.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Skriv ut bilde</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Skriver:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Fant ingen skrivere&gt;</translation>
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
        <translation>Fargemodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråtoner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Tilpass til siden</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksporter PDF</translation>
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
        <translation>%1 kan ikke skrives</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>skriveren %1 er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>utskriftsjobben ble ikke fullført</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>ingen midlertidig mappe: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Kunne ikke skrive ut: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Velg plassering for PDF-filen</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>det den inneholdt, kunne ikke legges tilbake og er beholdt i %1</translation>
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
        <translation>Fil opprettet</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Fil endret</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produsent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Eksponeringstid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blendertall</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blits</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennvidde</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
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
        <translation>Gi nytt navn til fil</translation>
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
        <translation>Gi nytt navn</translation>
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
        <translation>Et filnavn kan ikke inneholde &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Et filnavn kan ikke inneholde et nulltegn.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>&quot;.&quot; og &quot;..&quot; er navn på mapper, ikke på filer.</translation>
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
        <translation>Endre størrelse</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>I prosent:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>I absolutt størrelse:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Prosent:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Høyde:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Behold sideforholdet</translation>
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
        <translation>Vanlige størrelser:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Velg:</translation>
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
        <translation>Tilpass til skrivebordet</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Fyll skrivebordet (forstørrende)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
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
        <translation>Tilbakestill:</translation>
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
        <translation>Ulagrede endringer</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Støttede filer</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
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
        <translation>Bildevisning</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Innstilling for musehjulet</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Bla</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoom inn/ut</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Zoomtrinn</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Ved siste/første bilde:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Mappevisning</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Visningsvalg</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Mappe + bilder</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Bare bilder</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Hurtigbuffer</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Tøm hurtigbuffer</translation>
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
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Innstillinger — %1</translation>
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
        <translation>Kopierer</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Flytter</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n element ferdig (%1)</numerusform>
            <numerusform>%n elementer ferdige (%1)</numerusform>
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
        <translation>Stopper så snart den gjeldende filen er ferdig…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>en FIFO (navngitt rør)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>en sokkel</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>en enhet</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>verken en fil, en mappe eller en lenke</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>Målmappen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 ligger allerede i mappen %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Kan ikke kopiere mappen %1 inn i seg selv (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Kan ikke flytte mappen %1 inn i seg selv (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Kan ikke kopiere mappen %1 til %2, som er en av dens egne undermapper.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Kan ikke flytte mappen %1 til %2, som er en av dens egne undermapper.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan ikke lese %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 er %2, som aldri kopieres; den utelates.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Det finnes allerede en mappe med navnet %1 i %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Ikke erstattet: %1 finnes allerede der.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Ikke kopiert: filen %1 ligger der mappen skal opprettes.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Kan ikke lese mappen %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Kan ikke flytte til side filen %1, som ligger der mappen skal opprettes.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Kunne ikke opprette mappen %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Kunne ikke skrive mappen %1 til disken.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>Navnet på %1 er ikke gyldig UTF-8; den utelates.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Mappen %1 kunne ikke få tillatelsene og tidspunktene til %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Filen som lå der mappen %1 ble opprettet, er beholdt som %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Mappen %1 kunne ikke fjernes etter at innholdet ble flyttet: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Ulagrede endringer</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 har ulagrede endringer. Vil du lagre dem før du fortsetter?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n til</numerusform>
            <numerusform>og %n til</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n bilde har ulagrede endringer: %1. Vil du lagre dem før du fortsetter?</numerusform>
            <numerusform>%n bilder har ulagrede endringer: %1. Vil du lagre dem før du fortsetter?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Forkastede endringer går tapt.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>Oppdateringens side %1 er ikke en nettadresse og åpnes ikke.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>Versjon %1 av %2 er utgitt.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Vil du laste ned oppdateringen nå?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Vil du åpne oppdateringens nettside nå?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>Utgiveren har merket denne oppdateringen som påkrevd.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Kunne ikke åpne</translation>
    </message>
</context>
</TS>
