<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Αρχική σελίδα</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Υποστήριξη</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Έκδοση: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Συγχρονισμένη λειτουργία</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Η συγχρονισμένη λειτουργία υποστηρίζει μόνο δύο εικόνες ίδιου μεγέθους.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Περιστροφή αριστερά</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Περιστροφή δεξιά</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Αλλαγή μεγέθους</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Μετακίνηση στον κάδο απορριμμάτων</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Προβολή φακέλου</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Προτιμήσεις</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Η λειτουργία σύγκρισης υποστηρίζει μόνο δύο στατικές εικόνες.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Αποτυχία φόρτωσης των εικόνων.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της εικόνας.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>δεν περιλαμβάνεται στη λίστα αρχείων του φακέλου</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Δεν ήταν δυνατή η φόρτωση του φακέλου: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Αποτυχία φόρτωσης του αρχείου.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Τελευταία φωτογραφία</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n εικόνα έχει μη αποθηκευμένες αλλαγές: αποθηκεύστε ή απορρίψτε πρώτα κάποιες από αυτές.</numerusform>
            <numerusform>%n εικόνες έχουν μη αποθηκευμένες αλλαγές: αποθηκεύστε ή απορρίψτε πρώτα κάποιες από αυτές.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Μόνο στατικές εικόνες μπορούν να περικοπούν.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Το αρχείο αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Το αρχείο άλλαξε</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>Το %1 τροποποιήθηκε από άλλο πρόγραμμα αφού ανοίχτηκε. Να αντικατασταθεί με την επεξεργασμένη εικόνα;</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Το αρχείο διαγράφηκε.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Μετακίνηση στον κάδο</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Μετακίνηση των στοιχείων στον κάδο απορριμμάτων;</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Μετακινήθηκε στον κάδο απορριμμάτων.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Το αρχείο αντιγράφηκε.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Το αρχείο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Το αρχείο προορισμού υπάρχει ήδη. Αντικατάσταση;</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Το αρχείο μετακινήθηκε.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Το αρχείο αντιγράφηκε.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Δεν ήταν δυνατή η εμφάνιση του %1 στον φάκελό του.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του φακέλου %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Μόνο στατικές εικόνες μπορούν να εκτυπωθούν.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>ο τύπος του είναι άγνωστος και δεν είναι εικόνα, βίντεο ή έγγραφο PDF</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>τα αρχεία αυτού του τύπου (%1) δεν υποστηρίζονται</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>παρέμεινε στη θέση του, καθώς το σύστημα αρχείων του δεν έχει ασφαλή κάδο</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Στο σύστημα αρχείων αυτών των στοιχείων δεν υπάρχει φάκελος κάδου απορριμμάτων στον οποίο έχετε πρόσβαση μόνο εσείς:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Οριστική διαγραφή αντί γι&apos; αυτό; Η ενέργεια δεν αναιρείται.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Δεν υπάρχει ασφαλής κάδος</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Τυχαία σειρά: ΑΝΕΝΕΡΓΗ</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Τυχαία σειρά: ΕΝΕΡΓΗ</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Προβολή διαφανειών: ΑΝΕΝΕΡΓΗ</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Προβολή διαφανειών: ΕΝΕΡΓΗ</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>και %n ακόμη</numerusform>
            <numerusform>και %n ακόμη</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Οριστική διαγραφή του στοιχείου;</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>Οριστική διαγραφή %n στοιχείου;</numerusform>
            <numerusform>Οριστική διαγραφή %n στοιχείων;</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Οριστική διαγραφή</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Διαγράφηκε: %n αρχείο</numerusform>
            <numerusform>Διαγράφηκαν: %n αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Μετακινήθηκε στον κάδο: %n αρχείο</numerusform>
            <numerusform>Μετακινήθηκαν στον κάδο: %n αρχεία</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Αντικατάσταση του αρχείου;</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Μετακινήθηκε: %n στοιχείο</numerusform>
            <numerusform>Μετακινήθηκαν: %n στοιχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Αντιγράφηκε: %n στοιχείο</numerusform>
            <numerusform>Αντιγράφηκαν: %n στοιχεία</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (ακυρώθηκε)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: το όνομά του δεν είναι έγκυρο UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Δεν είναι δυνατή η επεξεργασία του %1: το αρχείο δεν ήταν δυνατό να διαβαστεί ως εικόνα.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Μόνο στατικές εικόνες μπορούν να περιστραφούν.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Μόνο στατικές εικόνες μπορούν να αναστραφούν.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Μόνο στατικές εικόνες μπορούν να αλλάξουν μέγεθος.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>το αρχείο δεν υπάρχει πια</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>το αρχείο δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>η εικόνα είναι πολύ μεγάλη για να ανοίξει</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>δεν ήταν δυνατή η αποκωδικοποίηση του περιεχομένου του</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>Το %1 είναι κατεστραμμένο: μόνο μέρος της εικόνας ήταν δυνατό να διαβαστεί.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Δεν είναι δυνατή η επεξεργασία του %1: το αρχείο είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Τίποτα για αποθήκευση: το αρχείο δεν ήταν δυνατό να διαβαστεί ολόκληρο.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Δεν είναι δυνατή η αλλαγή μεγέθους σε %1 x %2: η εικόνα θα ξεπερνούσε τα %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>Η εικόνα κωδικοποιήθηκε ξανά.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Τα μεταδεδομένα δεν μεταφέρθηκαν.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Μεταδεδομένα που δεν μεταφέρθηκαν: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Μεταδεδομένα που αντιγράφηκαν αμετάβλητα, καθώς δεν ήταν δυνατό να διαβαστούν: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>σχόλιο</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>προφίλ χρωμάτων</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: ο προσανατολισμός στα δεδομένα EXIF του δεν μπορεί να ενημερωθεί.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>Το %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Διατηρήθηκαν αμετάβλητα: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Παραλείφθηκαν: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>δεδομένα που φτιάχτηκαν για την εικόνα πριν από την επεξεργασία</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>το βίντεο κίνησης</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>η προεπισκόπηση</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>ο χάρτης ενίσχυσης</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>οι άλλες όψεις</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>οι άλλες εικόνες</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>το ευρετήριο εικόνων</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>δεδομένα μετά την εικόνα</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: ο προσανατολισμός στα δεδομένα EXIF και XMP του δεν μπορεί να ενημερωθεί.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: ο προσανατολισμός στα δεδομένα XMP του δεν μπορεί να ενημερωθεί.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Μια αποθήκευση που διακόπηκε άφησε ένα αντίγραφο του αρχείου που αποθηκευόταν: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Αποθηκεύσεις που διακόπηκαν άφησαν αντίγραφα των αρχείων που αποθηκεύονταν: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: δεν είναι δυνατή η εγγραφή αρχείων σε μορφή %2. Επιλέξτε άλλη μορφή, όπως JPEG ή PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Δεν διατηρήθηκε στη νέα μορφή: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>μικρογραφία</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>γεωαναφορά</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>σημαντικά bit</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>χρώμα φόντου</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n σελίδα</numerusform>
            <numerusform>%n σελίδες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n μέγεθος εικονιδίου</numerusform>
            <numerusform>%n μεγέθη εικονιδίου</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n εικόνα</numerusform>
            <numerusform>%n εικόνες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit ανά δείγμα</numerusform>
            <numerusform>%n bit ανά δείγμα</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>χρώματα CMYK</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>διαφάνεια</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>τη δική του συμπίεση</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: περιέχει %2, που δεν μπορεί να ξαναγραφτεί στη μορφή του. Η Αποθήκευση ως μπορεί να γράψει αντίγραφο σε άλλη μορφή.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: το αρχείο είναι πολύ μεγάλο για να ξαναδιαβαστεί ολόκληρο, και ό,τι περιέχει πέρα από την εικόνα του δεν μπόρεσε να διατηρηθεί. Η Αποθήκευση ως μπορεί να γράψει αντίγραφο σε άλλη μορφή.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: τα δεδομένα XMP που δείχνουν σε ό,τι ακολουθεί την εικόνα θα ξεπερνούσαν τα 64 KB που χωράει ένα τμήμα JPEG.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: ο δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: το αρχείο θα ήταν μεγαλύτερο από όσο επιτρέπει ο δίσκος του ή το σύστημα.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: ο φάκελός του είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: δεν έχετε δικαίωμα να το αλλάξετε.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: δεν είναι κανονικό αρχείο.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: το όνομά του δεν έχει επέκταση που να δηλώνει σε ποια μορφή θα γραφτεί.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: οι εικόνες δεν μπορούν να γραφτούν ως %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Το περιεχόμενο του %1 δεν ήταν δυνατό να επαναφερθεί· διατηρείται στο %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>μια παλέτα χρωμάτων</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n καρέ</numerusform>
            <numerusform>%n καρέ</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>το τμήμα %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>το πλαίσιο %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>το στοιχείο %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>την ετικέτα %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: το αρχείο που γράφτηκε δεν διαβάστηκε ξανά ως η εικόνα. Το αρχείο έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: η σελίδα %2 δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: η εικόνα %2 δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: το ενεργό σημείο του δρομέα δεν μπορεί να τοποθετηθεί μετά από αλλαγή μεγέθους.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: η εικόνα δεν μπορεί να περιστραφεί χωρίς απώλειες.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: η εικόνα δεν μπορεί να περιστραφεί χωρίς απώλειες (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: η εικόνα δεν ήταν δυνατό να κωδικοποιηθεί ως %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: η σελίδα %2 δεν μπορεί να αντιγραφεί.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Μια αποθήκευση ή αντιγραφή που διακόπηκε άφησε ένα ημιτελές αρχείο δίπλα σε αυτό που έγραφε: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Αποθηκεύσεις ή αντιγραφές που διακόπηκαν άφησαν ημιτελή αρχεία δίπλα σε αυτά που έγραφαν: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: όλα τα ονόματα για το αντίγραφο που κρατά δίπλα του η αποθήκευση είναι κατειλημμένα.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>Το %1 αντικαταστάθηκε από σύνδεσμο προς το %2 αφού ανοίχτηκε. Να αντικατασταθεί το %2 με την επεξεργασμένη εικόνα;</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του %1: άλλο πρόγραμμα άλλαξε ό,τι βρίσκεται εκεί κατά την αποθήκευση.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: η καταχώριση εικονιδίου %2 δεν μπορεί να γραφτεί ξανά.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: τα μεγέθη ενός εικονιδίου Apple καθορίζονται από τους τύπους τους, και η περικοπή ή η αλλαγή μεγέθους τα αλλάζει.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: οι δείκτες προς ό,τι ακολουθεί την εικόνα δεν μπορούν να γραφτούν ξανά.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Αναλογία διαστάσεων</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ελεύθερη</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένη</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Τρέχουσα εικόνα</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Αυτή η οθόνη</translation>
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
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Πρόγραμμα ενημέρωσης</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Λήψη ενημερώσεων</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Η ενημέρωση λήφθηκε</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Το πακέτο της έκδοσης %1 λήφθηκε στο
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Δεν έχει ανοιχτεί ούτε εκτελεστεί. Εγκαταστήστε το με τον τρόπο που το σύστημά σας εγκαθιστά πακέτα, αφού ελέγξετε από πού προέρχεται.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Υπολειπόμενος χρόνος</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>άγνωστος</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>περίπου μία ώρα</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 λεπτό</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Υπολειπόμενος χρόνος</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστος</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Θέλετε σίγουρα να ακυρώσετε τη λήψη;</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>περίπου %n ώρα</numerusform>
            <numerusform>περίπου %n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>Η λειτουργία ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Το αρχείο προορισμού υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στο αρχείο προέλευσης.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στον προορισμό.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Το αρχείο προέλευσης δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Ο προορισμός δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Ο φάκελος δεν είναι κενός.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Δεν υπάρχει τίποτα να γίνει.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Άλλο σφάλμα.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>Εικόνα JPEG</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Εικόνα PNG</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Εικόνα Windows BMP</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>Εικόνα GIF</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Όλες οι εικόνες</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>Εικόνα %1</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Παράθυρο διαλόγου</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Προέλευση:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Προορισμός:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Εφαρμογή σε όλα</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Το αρχείο υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Ο φάκελος υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Ο προορισμός υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Αντικατάσταση του αρχείου προορισμού;</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Συγχώνευση των φακέλων;</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Υπάρχει αρχείο με αυτό το όνομα. Αντικατάσταση;</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Υπάρχει φάκελος με αυτό το όνομα. Αντικατάσταση;</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>ΑΓΑΠΗΜΕΝΑ</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>ΥΠΟΛΟΓΙΣΤΗΣ</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>διαδρομή</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Μετάβαση</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Εισαγάγετε τη διαδρομή του φακέλου</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Προβολή διαφανειών</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Προσωπικός φάκελος</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>Το «%1» δεν είναι φάκελος.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Δεν υπάρχει φάκελος «%1».</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Επάνω</translation>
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
        <translation>Δεν έχει ανοιχτεί αρχείο.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Να μην εμφανιστεί ξανά</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Συχνές ερωτήσεις</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Περιστροφή αριστερά</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Περιστροφή δεξιά</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ταξινόμηση</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Κατά όνομα</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Κατά όνομα (φθίνουσα)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Κατά μέγεθος</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Κατά μέγεθος (φθίνουσα)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Κατά χρόνο</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Κατά χρόνο (φθίνουσα)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Η γλώσσα άλλαξε με επιτυχία. Επανεκκινήστε την εφαρμογή.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Κλείδωμα ζουμ: ΕΝΕΡΓΟ</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Κλείδωμα ζουμ: ΑΝΕΝΕΡΓΟ</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Πρώτη φωτογραφία</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Τελευταία φωτογραφία</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Άνοιγμα εικόνας</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Δεν έχει ανοιχτεί αρχείο.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Κλείδωμα προβολής: ΕΝΕΡΓΟ</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Κλείδωμα προβολής: ΑΝΕΝΕΡΓΟ</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Φίλτρο: πλησιέστερος γείτονας</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Φίλτρο: διγραμμικό</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>προβολή διαφανειών</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>τυχαία σειρά</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>κλείδωμα ζουμ</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>κλείδωμα προβολής</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Μετακίνηση στον κάδο απορριμμάτων</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Προβολή φακέλου</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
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
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Δεν είναι δυνατή η χρήση του φακέλου %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>Ο φάκελος %1 δεν σας ανήκει.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Δεν είναι δυνατό ο φάκελος %1 να γίνει ιδιωτικός: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>Η διεύθυνση του πακέτου %1 δεν είναι ασφαλής διαδικτυακή διεύθυνση.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της έκδοσης του πακέτου.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>Δεν είναι δυνατή η αντικατάσταση του %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του πακέτου: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Η λήψη απέτυχε: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>Η λήψη ανακατευθύνθηκε στο %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Η λήψη τερματίστηκε στα %1 από τα %2 byte.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Δεν είναι δυνατό να δοθεί στο πακέτο το όνομα %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Το πακέτο είναι μεγαλύτερο από %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Εισαγάγετε τον κωδικό πρόσβασης:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Εκτύπωση εικόνας</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Εκτυπωτής:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Δεν βρέθηκαν εκτυπωτές&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Προσανατολισμός σελίδας:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Κατακόρυφος</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Οριζόντιος</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Λειτουργία χρώματος:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Κλίμακα του γκρι</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Έγχρωμη</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Προσαρμογή στη σελίδα</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Εξαγωγή σε PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>δεν είναι δυνατή η εγγραφή του %1</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>ο εκτυπωτής %1 δεν είναι διαθέσιμος</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>η εργασία δεν ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>δεν υπάρχει προσωρινός φάκελος: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Δεν ήταν δυνατή η εκτύπωση: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Επιλέξτε πού θα αποθηκευτεί το PDF</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>το περιεχόμενό του δεν ήταν δυνατό να επαναφερθεί και διατηρείται στο %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Δημιουργία αρχείου</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Τροποποίηση αρχείου</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Χρόνος έκθεσης</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Αριθμός F</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Φλας</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Εστιακή απόσταση</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 δευτ.</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n σελίδα</numerusform>
            <numerusform>%n σελίδες</numerusform>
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
        <translation>Μετονομασία αρχείου</translation>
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
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Ένα όνομα αρχείου δεν μπορεί να περιέχει «/».</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Ένα όνομα αρχείου δεν μπορεί να περιέχει μηδενικό χαρακτήρα.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>Τα «.» και «..» δηλώνουν φακέλους, όχι αρχεία.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Το όνομα είναι πολύ μεγάλο.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Αλλαγή μεγέθους</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>Κατά ποσοστό:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>Κατά απόλυτο μέγεθος:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Ποσοστό:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Διατήρηση αναλογίας διαστάσεων</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Φίλτρο:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Πλησιέστερος γείτονας</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Διγραμμικό</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Δικυβικό</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Συνήθη μεγέθη:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Επιλέξτε:</translation>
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
        <translation>Προσαρμογή στην επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Γέμισμα επιφάνειας εργασίας (με επέκταση)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Επαναφορά:</translation>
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
        <translation>Μη αποθηκευμένες αλλαγές</translation>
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
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Υποστηριζόμενα αρχεία</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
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
        <translation>Προβολή εικόνας</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Ρύθμιση τροχού ποντικιού</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Αλλαγή σελίδας</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Μεγέθυνση/σμίκρυνση</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Βήμα ζουμ</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Στην τελευταία/πρώτη εικόνα:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Επανάληψη από την αρχή</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Προβολή φακέλου</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Επιλογή προβολής</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Φάκελοι + φωτογραφίες</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Μόνο φωτογραφίες</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Προσωρινή μνήμη</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Εκκαθάριση προσωρινής μνήμης</translation>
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
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Προτιμήσεις — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>Ολοκληρώθηκε %n στοιχείο (%1)</numerusform>
            <numerusform>Ολοκληρώθηκαν %n στοιχεία (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Αντιγραφή του %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Μετακίνηση του %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Διακοπή μόλις ολοκληρωθεί το τρέχον αρχείο…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ένα FIFO (επώνυμη σωλήνωση)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>μια υποδοχή (socket)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>μια συσκευή</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>ούτε αρχείο ούτε φάκελος ούτε σύνδεσμος</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>Ο φάκελος προορισμού %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>Το %1 βρίσκεται ήδη στον φάκελο %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Δεν είναι δυνατή η αντιγραφή του φακέλου %1 μέσα στον εαυτό του (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Δεν είναι δυνατή η μετακίνηση του φακέλου %1 μέσα στον εαυτό του (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Δεν είναι δυνατή η αντιγραφή του φακέλου %1 στο %2, που είναι ένας από τους υποφακέλους του.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Δεν είναι δυνατή η μετακίνηση του φακέλου %1 στο %2, που είναι ένας από τους υποφακέλους του.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>Το %1 είναι %2, που δεν αντιγράφεται ποτέ· παραλείπεται.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Υπάρχει ήδη φάκελος με το όνομα %1 στο %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Δεν αντικαταστάθηκε: το %1 υπάρχει ήδη εκεί.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Δεν αντιγράφηκε: το αρχείο %1 βρίσκεται στη θέση όπου πρέπει να δημιουργηθεί ο φάκελος.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του φακέλου %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Δεν είναι δυνατό να παραμεριστεί το αρχείο %1, που βρίσκεται στη θέση όπου πρέπει να δημιουργηθεί ο φάκελος.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του φακέλου %1 στον δίσκο.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>Το όνομα του %1 δεν είναι έγκυρο UTF-8· παραλείπεται.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Δεν ήταν δυνατό να δοθούν στον φάκελο %1 τα δικαιώματα και οι χρόνοι του %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Το αρχείο που βρισκόταν στη θέση όπου δημιουργήθηκε ο φάκελος %1 διατηρείται ως %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του φακέλου %1 μετά τη μετακίνηση του περιεχομένου του: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Μη αποθηκευμένες αλλαγές</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>Το %1 έχει μη αποθηκευμένες αλλαγές. Να αποθηκευτούν πριν συνεχίσετε;</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>και %n ακόμη</numerusform>
            <numerusform>και %n ακόμη</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n εικόνα έχει μη αποθηκευμένες αλλαγές: %1. Να αποθηκευτούν πριν συνεχίσετε;</numerusform>
            <numerusform>%n εικόνες έχουν μη αποθηκευμένες αλλαγές: %1. Να αποθηκευτούν πριν συνεχίσετε;</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Οι αλλαγές που απορρίπτονται χάνονται.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>Η σελίδα της ενημέρωσης %1 δεν είναι διαδικτυακή διεύθυνση και δεν ανοίγει.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>Κυκλοφόρησε η έκδοση %1 του %2.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Θέλετε να γίνει λήψη της ενημέρωσης τώρα;</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Θέλετε να ανοίξει η ιστοσελίδα της ενημέρωσης τώρα;</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>Ο δημιουργός έχει σημειώσει αυτή την ενημέρωση ως απαραίτητη.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Αποτυχία ανοίγματος</translation>
    </message>
</context>
</TS>
