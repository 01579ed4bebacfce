<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Synchrone modus</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Synchrone modus ondersteunt alleen twee afbeeldingen van dezelfde grootte.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Mapweergave</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Weergeven in map</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Voorkeuren</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Vergelijkingsmodus ondersteunt alleen twee statische afbeeldingen.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Laden van afbeeldingen mislukt.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Kan de afbeelding niet openen.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>het staat niet in de lijst van de map</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Kan map niet laden: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Laden van bestand mislukt.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Laatste foto</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Kan het bestand niet opslaan.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n afbeelding heeft niet-opgeslagen bewerkingen: sla deze eerst op of verwerp ze.</numerusform>
            <numerusform>%n afbeeldingen hebben niet-opgeslagen bewerkingen: sla er eerst enkele op of verwerp ze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Alleen statische afbeeldingen kunnen worden bijgesneden.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Bestand opgeslagen.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Bestand gewijzigd</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 is door een ander programma gewijzigd nadat het werd geopend. Overschrijven met de bewerkte afbeelding?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Bestand verwijderd.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Item(s) naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Bestand gekopieerd.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Doelbestand bestaat al. Overschrijven?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Bestand verplaatst.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Bestand gekopieerd.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Kan %1 niet weergeven in de bijbehorende map.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Kan de map %1 niet openen.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Alleen statische afbeeldingen kunnen worden afgedrukt.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>het type is onbekend, en het is geen afbeelding, video of PDF-document</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>bestanden van dit type (%1) worden niet ondersteund</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>op zijn plaats gelaten, omdat het bestandssysteem geen veilige prullenbak heeft</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Op het bestandssysteem van deze items bestaat geen prullenbakmap die alleen u kunt bereiken:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>In plaats daarvan definitief verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Geen veilige prullenbak</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Willekeurige volgorde: UIT</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Willekeurige volgorde: AAN</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Diavoorstelling: UIT</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Diavoorstelling: AAN</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Item definitief verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>%n item definitief verwijderen?</numerusform>
            <numerusform>%n items definitief verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Verwijderd: %n bestand</numerusform>
            <numerusform>Verwijderd: %n bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Naar de prullenbak verplaatst: %n bestand</numerusform>
            <numerusform>Naar de prullenbak verplaatst: %n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Bestand overschrijven?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Verplaatst: %n item</numerusform>
            <numerusform>Verplaatst: %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Gekopieerd: %n item</numerusform>
            <numerusform>Gekopieerd: %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (geannuleerd)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Kan %1 niet openen: de naam is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Kan %1 niet bewerken: het bestand kon niet als afbeelding worden gelezen.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Alleen statische afbeeldingen kunnen worden gedraaid.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Alleen statische afbeeldingen kunnen worden gespiegeld.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Alleen van statische afbeeldingen kan het formaat worden gewijzigd.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>het bestand bestaat niet meer</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>de afbeelding is te groot om te openen</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>de inhoud kon niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 is beschadigd: slechts een deel van de afbeelding kon worden gelezen.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Kan %1 niet bewerken: het bestand is beschadigd.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Niets om op te slaan: het bestand kon niet volledig worden gelezen.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Kan het formaat niet wijzigen naar %1 x %2: de afbeelding zou groter worden dan %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>De afbeelding is opnieuw gecodeerd.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metagegevens niet overgenomen.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Niet overgenomen metagegevens: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Ongewijzigd gekopieerde metagegevens, omdat ze niet gelezen konden worden: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>opmerking</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>kleurprofiel</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Kan %1 niet opslaan: de oriëntatie in de EXIF-gegevens kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Ongewijzigd behouden: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Weggelaten: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>gegevens gemaakt voor de afbeelding vóór de bewerking</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>de bewegende video</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>de voorvertoning</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>de gain map</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>de andere aanzichten</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>de andere afbeeldingen</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>de afbeeldingsindex</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>gegevens na de afbeelding</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Kan %1 niet opslaan: de oriëntatie in de EXIF- en XMP-gegevens kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Kan %1 niet opslaan: de oriëntatie in de XMP-gegevens kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Een onderbroken opslagbewerking heeft een kopie achtergelaten van het bestand dat werd opgeslagen: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Onderbroken opslagbewerkingen hebben kopieën achtergelaten van de bestanden die werden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Kan %1 niet opslaan: bestanden in het formaat %2 kunnen niet worden geschreven. Kies een ander formaat, zoals JPEG of PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Niet behouden in het nieuwe formaat: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>miniatuur</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>georeferentie</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>significante bits</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>achtergrondkleur</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagina&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n pictogramgrootte</numerusform>
            <numerusform>%n pictogramgroottes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n afbeelding</numerusform>
            <numerusform>%n afbeeldingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit per sample</numerusform>
            <numerusform>%n bits per sample</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>CMYK-kleuren</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>transparantie</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>zijn eigen compressie</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Kan %1 niet opslaan: het bevat %2, wat niet in zijn formaat teruggeschreven kan worden. Opslaan als kan een kopie in een ander formaat schrijven.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Kan %1 niet opslaan: het bestand is te groot om volledig teruggelezen te worden, en wat het naast de afbeelding bevat kon niet behouden worden. Opslaan als kan een kopie in een ander formaat schrijven.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Kan %1 niet opslaan: de XMP-gegevens die verwijzen naar wat na de afbeelding volgt, zouden groter worden dan de 64 KB die een JPEG-segment kan bevatten.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Kan %1 niet opslaan: de schijf is vol.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Kan %1 niet opslaan: het bestand zou groter worden dan de schijf of het systeem toestaat.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Kan %1 niet opslaan: de map is alleen-lezen.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Kan %1 niet opslaan: u hebt geen toestemming om het te wijzigen.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Kan %1 niet opslaan: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Kan %1 niet opslaan: de naam heeft geen extensie die aangeeft in welk formaat moet worden geschreven.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Kan %1 niet opslaan: afbeeldingen kunnen niet als %2 worden geschreven.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Wat %1 bevatte, kon niet worden teruggezet; het is bewaard in %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>een kleurenpalet</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>het blok %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>de box %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>het item %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>de tag %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Kan %1 niet opslaan: het geschreven bestand liet zich niet teruglezen als de afbeelding. Het bestand blijft zoals het was.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Kan %1 niet opslaan: pagina %2 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Kan %1 niet opslaan: afbeelding %2 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Kan %1 niet opslaan: het actieve punt van de cursor kan na het schalen niet worden geplaatst.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Kan %1 niet opslaan: de afbeelding kan niet zonder verlies worden gedraaid.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Kan %1 niet opslaan: de afbeelding kan niet zonder verlies worden gedraaid (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Kan %1 niet opslaan: de afbeelding kon niet als %2 worden gecodeerd.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Kan %1 niet opslaan: pagina %2 kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Een onderbroken opslag- of kopieerbewerking heeft een onvoltooid bestand achtergelaten naast het bestand dat werd geschreven: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Onderbroken opslag- of kopieerbewerkingen hebben onvoltooide bestanden achtergelaten naast de bestanden die werden geschreven: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Kan %1 niet opslaan: elke naam voor de kopie die een opslagbewerking ernaast bewaart, is al in gebruik.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 is na het openen vervangen door een koppeling naar %2. %2 overschrijven met de bewerkte afbeelding?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Kan %1 niet opslaan: een ander programma heeft tijdens het opslaan gewijzigd wat daar staat.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Kan %1 niet opslaan: het pictogramitem %2 kan niet worden teruggeschreven.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Kan %1 niet opslaan: de formaten van een Apple-pictogram liggen vast door hun typen, en bijsnijden of schalen verandert ze.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Kan %1 niet opslaan: de verwijzingen naar wat na de afbeelding volgt, kunnen niet opnieuw worden geschreven.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Huidige afbeelding</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Dit scherm</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Updateprogramma</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Update gedownload</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Het pakket van versie %1 is gedownload naar
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Het is niet geopend of uitgevoerd. Installeer het op de manier waarop uw systeem pakketten installeert, nadat u hebt gecontroleerd waar het vandaan komt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>ongeveer een uur</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Weet u zeker dat u de download wilt annuleren?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>ongeveer %n uur</numerusform>
            <numerusform>ongeveer %n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>De bewerking is voltooid.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Doelbestand bestaat al.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Bronbestand is niet schrijfbaar.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Doel is niet schrijfbaar.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Bronbestand bestaat niet.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Doel bestaat niet.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Map is niet leeg.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Niets te doen.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Andere fout.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG-afbeelding</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-afbeelding</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows BMP-afbeelding</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF-afbeelding</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1-afbeelding</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Doel:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Op alles toepassen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Map bestaat al</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Doel bestaat al</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Doelbestand vervangen?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Mappen samenvoegen?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Er is een bestand met die naam. Vervangen?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Er is een map met die naam. Vervangen?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>FAVORIETEN</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>pad</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ga naar</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Voer het pad van de map in</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persoonlijke map</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; is geen map.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Er is geen map &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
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
        <translation>Geen bestand geopend.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Niet meer weergeven</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact opnemen met klantenservice</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Op naam</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Op naam (aflopend)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Op grootte</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Op grootte (aflopend)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Op tijd</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Op tijd (aflopend)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>De taal is gewijzigd. Start de toepassing opnieuw.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Zoomvergrendeling: AAN</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Zoomvergrendeling: UIT</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Eerste foto</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Laatste foto</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Geen bestand geopend.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Weergavevergrendeling: AAN</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Weergavevergrendeling: UIT</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filter: dichtstbijzijnde buur</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filter: bilineair</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>diavoorstelling</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>willekeurig</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>zoomvergrendeling</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>weergavevergrendeling</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Mapweergave</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Passend in venster</translation>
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
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>De map %1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>De map %1 kan niet worden gebruikt: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>De map %1 is niet van u.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>De map %1 kan niet privé worden gemaakt: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>Het pakketadres %1 is geen beveiligd webadres.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>De versie van het pakket kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kan niet worden vervangen: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Het pakket kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Het downloaden is mislukt: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>De download werd omgeleid naar %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>De download stopte na %1 van %2 bytes.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Het pakket kan niet de naam %1 krijgen: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Het pakket is groter dan %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Map selecteren</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Voer uw wachtwoord in:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Afbeelding afdrukken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Geen printers gevonden&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Afdrukstand:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Kleurmodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grijstinten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Passend op pagina</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>de printer %1 is niet beschikbaar</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>de afdruktaak is niet voltooid</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>geen tijdelijke map: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Kan niet afdrukken: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Kies een locatie voor de PDF</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>wat het bevatte, kon niet worden teruggezet en is bewaard in %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Bestand aangemaakt</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Bestand gewijzigd</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtingstijd</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Diafragmagetal</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flits</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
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
            <numerusform>%n pagina&apos;s</numerusform>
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
        <translation>Bestandsnaam wijzigen</translation>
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
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Een bestandsnaam mag geen &quot;/&quot; bevatten.</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Een bestandsnaam mag geen nulteken bevatten.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>&quot;.&quot; en &quot;..&quot; zijn namen van mappen, niet van bestanden.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>De naam is te lang.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>Op percentage:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>Op absolute grootte:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Percentage:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Beeldverhouding behouden</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Dichtstbijzijnde</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineair</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bicubisch</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Gangbare formaten:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Selecteren:</translation>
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
        <translation>Passend op bureaublad</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Bureaublad vullen (vergroten)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Herstellen:</translation>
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
        <translation>Niet-opgeslagen bewerkingen</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Ondersteunde bestanden</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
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
        <translation>Afbeeldingsweergave</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Instelling muiswiel</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>In-/uitzoomen</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Zoomstap</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Bij de laatste/eerste afbeelding:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Mapweergave</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Weergaveoptie</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Map + foto&apos;s</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Alleen foto&apos;s</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache wissen</translation>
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
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Voorkeuren — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Verplaatsen</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n item klaar (%1)</numerusform>
            <numerusform>%n items klaar (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 kopiëren</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>%1 verplaatsen</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Stopt zodra het huidige bestand compleet is…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>een FIFO (benoemde pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>geen bestand, map of koppeling</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>De doelmap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 staat al in de map %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Kan de map %1 niet naar zichzelf kopiëren (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Kan de map %1 niet naar zichzelf verplaatsen (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Kan de map %1 niet kopiëren naar %2, een van zijn eigen submappen.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Kan de map %1 niet verplaatsen naar %2, een van zijn eigen submappen.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 is %2, wat nooit wordt gekopieerd; het wordt overgeslagen.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Er staat al een map met de naam %1 in %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Niet vervangen: %1 staat er al.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Niet gekopieerd: het bestand %1 staat op de plek waar de map moet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Kan de map %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Kan het bestand %1, dat op de plek staat waar de map moet worden aangemaakt, niet opzijzetten.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Kan de map %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Kan de map %1 niet naar de schijf schrijven.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>De naam van %1 is geen geldige UTF-8; het wordt overgeslagen.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>De map %1 kon niet de rechten en tijden van %2 krijgen: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Het bestand dat stond waar de map %1 is aangemaakt, is bewaard als %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>De map %1 kon niet worden verwijderd nadat de inhoud ervan was verplaatst: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Niet-opgeslagen bewerkingen</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 heeft niet-opgeslagen bewerkingen. Opslaan voordat u verdergaat?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n afbeelding heeft niet-opgeslagen bewerkingen: %1. Opslaan voordat u verdergaat?</numerusform>
            <numerusform>%n afbeeldingen hebben niet-opgeslagen bewerkingen: %1. Opslaan voordat u verdergaat?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Verworpen bewerkingen gaan verloren.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>De pagina %1 van de update is geen webadres en wordt niet geopend.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>Versie %1 van %2 is uitgebracht.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Wilt u de update nu downloaden?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Wilt u de webpagina van de update nu openen?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>De maker heeft deze update als verplicht gemarkeerd.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Openen mislukt</translation>
    </message>
</context>
</TS>
