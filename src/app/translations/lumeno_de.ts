<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Homepage</translation>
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
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Synchronmodus</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Der Synchronmodus unterstützt nur zwei Bilder gleicher Größe.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Ordneransicht</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Vollbild verlassen</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Der Vergleichsmodus unterstützt nur zwei statische Bilder.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Die Bilder konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>sie wird in der Ordnerliste nicht aufgeführt</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Der Ordner konnte nicht geladen werden: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Die Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Letztes Foto</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n Bild hat ungespeicherte Änderungen: Speichern oder verwerfen Sie diese zuerst.</numerusform>
            <numerusform>%n Bilder haben ungespeicherte Änderungen: Speichern oder verwerfen Sie zuerst einige davon.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Nur statische Bilder können zugeschnitten werden.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Datei gespeichert.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 wurde nach dem Öffnen von einem anderen Programm geändert. Mit dem bearbeiteten Bild überschreiben?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Datei entfernt.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Element(e) in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>In den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Datei kopiert.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Die Zieldatei ist bereits vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Datei verschoben.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Datei kopiert.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>%1 konnte nicht in seinem Ordner angezeigt werden.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Nur statische Bilder können gedruckt werden.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>ihr Typ ist unbekannt, und sie ist weder ein Bild noch ein Video noch ein PDF-Dokument</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>Dateien dieses Typs (%1) werden nicht unterstützt</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>nicht verschoben, da sein Dateisystem keinen sicheren Papierkorb hat</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Auf dem Dateisystem dieser Elemente gibt es keinen Papierkorb-Ordner, auf den nur Sie zugreifen können:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Stattdessen endgültig löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Kein sicherer Papierkorb</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Zufallsreihenfolge: AUS</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Zufallsreihenfolge: EIN</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Diashow: AUS</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Diashow: EIN</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Element endgültig löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>%n Element endgültig löschen?</numerusform>
            <numerusform>%n Elemente endgültig löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Entfernt: %n Datei</numerusform>
            <numerusform>Entfernt: %n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>In den Papierkorb verschoben: %n Datei</numerusform>
            <numerusform>In den Papierkorb verschoben: %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Verschoben: %n Element</numerusform>
            <numerusform>Verschoben: %n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Kopiert: %n Element</numerusform>
            <numerusform>Kopiert: %n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (abgebrochen)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>%1 kann nicht geöffnet werden: Der Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>%1 kann nicht bearbeitet werden: Die Datei konnte nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Nur statische Bilder können gedreht werden.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Nur statische Bilder können gespiegelt werden.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Nur bei statischen Bildern kann die Größe geändert werden.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>die Datei existiert nicht mehr</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>das Bild ist zu groß zum Öffnen</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>ihr Inhalt konnte nicht dekodiert werden</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 ist beschädigt: Nur ein Teil des Bildes konnte gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>%1 kann nicht bearbeitet werden: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Nichts zu speichern: Die Datei konnte nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Die Größe kann nicht auf %1 x %2 geändert werden: Das Bild wäre größer als %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>Das Bild wurde neu kodiert.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metadaten nicht übernommen.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Nicht übernommene Metadaten: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Unverändert kopierte Metadaten, da sie nicht gelesen werden konnten: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>Farbprofil</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>%1 kann nicht gespeichert werden: Die Ausrichtung in den EXIF-Daten kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Unverändert übernommen: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Weggelassen: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>Daten, die für das Bild vor der Bearbeitung erstellt wurden</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>das Bewegungsvideo</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>die Vorschau</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>die Gain-Map</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>die anderen Ansichten</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>die anderen Bilder</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>der Bildindex</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>Daten nach dem Bild</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>%1 kann nicht gespeichert werden: Die Ausrichtung in den EXIF- und XMP-Daten kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>%1 kann nicht gespeichert werden: Die Ausrichtung in den XMP-Daten kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Ein unterbrochener Speichervorgang hat eine Kopie der Datei hinterlassen, die gespeichert wurde: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Unterbrochene Speichervorgänge haben Kopien der Dateien hinterlassen, die gespeichert wurden: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>%1 kann nicht gespeichert werden: Dateien im Format %2 können nicht geschrieben werden. Wählen Sie ein anderes Format, etwa JPEG oder PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Im neuen Format nicht erhalten: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>Georeferenzierung</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>signifikante Bits</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n Symbolgröße</numerusform>
            <numerusform>%n Symbolgrößen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n Bit pro Kanal</numerusform>
            <numerusform>%n Bit pro Kanal</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>CMYK-Farben</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>seine eigene Kompression</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei enthält %2, was in ihrem Format nicht zurückgeschrieben werden kann. „Speichern unter“ kann eine Kopie in einem anderen Format schreiben.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei ist zu groß, um ganz zurückgelesen zu werden, und was sie neben ihrem Bild enthält, konnte nicht erhalten werden. „Speichern unter“ kann eine Kopie in einem anderen Format schreiben.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>%1 kann nicht gespeichert werden: Die XMP-Daten, die auf das verweisen, was auf das Bild folgt, würden über die 64 KB hinauswachsen, die ein JPEG-Segment fasst.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei wäre größer, als ihr Datenträger oder das System erlaubt.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>%1 konnte nicht gespeichert werden: Sie sind nicht berechtigt, die Datei zu ändern.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>%1 konnte nicht gespeichert werden: Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Name hat keine Endung, die angibt, in welchem Format geschrieben werden soll.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>%1 konnte nicht gespeichert werden: Bilder können nicht als %2 geschrieben werden.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Der frühere Inhalt von %1 konnte nicht wiederhergestellt werden; er wird in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>eine Farbpalette</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Einzelbild</numerusform>
            <numerusform>%n Einzelbilder</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>den Block %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>die Box %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>das Element %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>das Tag %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>%1 kann nicht gespeichert werden: Die geschriebene Datei ließ sich nicht wieder als das Bild lesen. Die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>%1 kann nicht gespeichert werden: Seite %2 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>%1 kann nicht gespeichert werden: Bild %2 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>%1 kann nicht gespeichert werden: Der Hotspot des Mauszeigers lässt sich nach einer Größenänderung nicht setzen.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>%1 kann nicht gespeichert werden: Das Bild lässt sich nicht verlustfrei drehen.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>%1 kann nicht gespeichert werden: Das Bild lässt sich nicht verlustfrei drehen (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>%1 kann nicht gespeichert werden: Das Bild konnte nicht als %2 kodiert werden.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>%1 kann nicht gespeichert werden: Seite %2 kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Ein unterbrochener Speicher- oder Kopiervorgang hat neben der Datei, die er schrieb, eine unvollständige Datei hinterlassen: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Unterbrochene Speicher- oder Kopiervorgänge haben neben den Dateien, die sie schrieben, unvollständige Dateien hinterlassen: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>%1 konnte nicht gespeichert werden: Jeder Name für die Kopie, die ein Speichervorgang daneben anlegt, ist vergeben.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 wurde nach dem Öffnen durch eine Verknüpfung auf %2 ersetzt. %2 mit dem bearbeiteten Bild überschreiben?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>%1 konnte nicht gespeichert werden: Ein anderes Programm hat während des Speicherns geändert, was dort steht.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>%1 kann nicht gespeichert werden: Der Symboleintrag %2 lässt sich nicht zurückschreiben.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>%1 kann nicht gespeichert werden: Die Größen eines Apple-Symbols sind durch ihre Typen festgelegt, und Zuschneiden oder Skalieren ändert sie.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>%1 kann nicht gespeichert werden: Die Verweise auf das, was auf das Bild folgt, können nicht neu geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Aktuelles Bild</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Dieser Bildschirm</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Update heruntergeladen</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Das Paket der Version %1 wurde heruntergeladen nach
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Es wurde weder geöffnet noch ausgeführt. Installieren Sie es auf die Weise, wie Ihr System Pakete installiert, nachdem Sie seine Herkunft geprüft haben.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>etwa eine Stunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Möchten Sie den Download wirklich abbrechen?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>etwa %n Stunde</numerusform>
            <numerusform>etwa %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>Der Vorgang wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Die Zieldatei ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Die Quelldatei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Das Ziel ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Die Quelldatei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Das Ziel ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Der Ordner ist nicht leer.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Nichts zu tun.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Anderer Fehler.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows-BMP-Bild</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF-Bild</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1-Bild</translation>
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
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Die Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Der Ordner ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Das Ziel ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Zieldatei ersetzen?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Ordner zusammenführen?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Es gibt eine Datei mit diesem Namen. Ersetzen?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Es gibt einen Ordner mit diesem Namen. Ersetzen?</translation>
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
        <translation>FAVORITEN</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>[Pfad]</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Bitte geben Sie einen Ordnerpfad ein</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Es gibt keinen Ordner „%1“.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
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
        <translation>Keine Datei geöffnet.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Häufige Fragen zum Produkt</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kundendienst kontaktieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Nach Name (absteigend)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Nach Größe</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Nach Größe (absteigend)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Nach Zeit</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Nach Zeit (absteigend)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Die Sprache wurde erfolgreich gewechselt. Bitte starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Zoomsperre: EIN</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Zoomsperre: AUS</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Erstes Foto</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Letztes Foto</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Keine Datei geöffnet.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Ansichtssperre: EIN</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Ansichtssperre: AUS</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filter: nächster Nachbar</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filter: bilinear</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>Zufallsreihenfolge</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>Zoomsperre</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>Ansichtssperre</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Ordneransicht</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>An Fenster anpassen</translation>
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
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Der Ordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>Der Ordner %1 gehört nicht Ihnen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Der Ordner %1 kann nicht auf privat gesetzt werden: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>Die Paketadresse %1 ist keine sichere Webadresse.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Die Version des Pakets kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Das Paket kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Der Download ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>Der Download wurde nach %1 umgeleitet.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Der Download endete nach %1 von %2 Byte.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Das Paket kann nicht in %1 umbenannt werden: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Das Paket ist größer als %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Bitte geben Sie Ihr Passwort ein:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Keine Drucker gefunden&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Seitenausrichtung:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Farbmodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>der Drucker %1 ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>der Auftrag wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>kein temporärer Ordner: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Drucken nicht möglich: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Speicherort für die PDF-Datei wählen</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>der frühere Inhalt konnte nicht wiederhergestellt werden und wird in %1 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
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
        <translation>Datei umbenennen</translation>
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
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Ein Dateiname darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Ein Dateiname darf kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>„.“ und „..“ bezeichnen Ordner, keine Dateien.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>Prozentual:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>Absolute Größe:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Prozent:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Nächster Nachbar</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bikubisch</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Gängige Größen:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Auswählen:</translation>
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
        <translation>An Desktop anpassen</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Desktop ausfüllen (vergrößernd)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Zurücksetzen:</translation>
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
        <translation>Ungespeicherte Änderungen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Unterstützte Dateien</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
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
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Zoomschritt</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Beim Erreichen des letzten/ersten Bildes:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Von vorne beginnen</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Ordneransicht</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Anzeigeoption</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Ordner + Fotos</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Nur Fotos</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache leeren</translation>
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
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Einstellungen — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Wird kopiert</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Wird verschoben</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n Element erledigt (%1)</numerusform>
            <numerusform>%n Elemente erledigt (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>%1 wird verschoben</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Wird angehalten, sobald die aktuelle Datei vollständig ist …</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>eine FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>weder Datei noch Ordner noch Verknüpfung</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>Der Zielordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 befindet sich bereits im Ordner %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Der Ordner %1 kann nicht in sich selbst kopiert werden (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Der Ordner %1 kann nicht in sich selbst verschoben werden (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Der Ordner %1 kann nicht nach %2 kopiert werden, da dies einer seiner eigenen Unterordner ist.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Der Ordner %1 kann nicht nach %2 verschoben werden, da dies einer seiner eigenen Unterordner ist.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 ist %2 und wird nie kopiert; es wird ausgelassen.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Ein Ordner namens %1 befindet sich bereits in %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Nicht ersetzt: %1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Nicht kopiert: Die Datei %1 liegt dort, wo der Ordner erstellt werden soll.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Die Datei %1, die dort liegt, wo der Ordner erstellt werden soll, kann nicht beiseitegeschoben werden.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Der Ordner %1 konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>Der Name von %1 ist kein gültiges UTF-8; es wird ausgelassen.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Dem Ordner %1 konnten die Zugriffsrechte und Zeitstempel von %2 nicht zugewiesen werden: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Die Datei, die dort lag, wo der Ordner %1 erstellt wurde, wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Der Ordner %1 konnte nach dem Verschieben seines Inhalts nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 hat ungespeicherte Änderungen. Vor dem Fortfahren speichern?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n Bild hat ungespeicherte Änderungen: %1. Vor dem Fortfahren speichern?</numerusform>
            <numerusform>%n Bilder haben ungespeicherte Änderungen: %1. Vor dem Fortfahren speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Verworfene Änderungen gehen verloren.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>Die Update-Seite %1 ist keine Webadresse und wird nicht geöffnet.</translation>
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
        <translation>Version %1 von %2 ist erschienen.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Möchten Sie das Update jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Möchten Sie die Webseite des Updates jetzt öffnen?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>Der Hersteller kennzeichnet dieses Update als erforderlich.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
</context>
</TS>
