<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>HomePage</translation>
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
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Synchronous mode</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Fit In</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Synchronous mode only supports two images of the same size.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Flip H</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Flip V</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Folder View</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preference</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Leave Fullscreen</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Can only crop static images</source>
        <translation>Can only crop static images.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Can only print static images.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Could not open image.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>File copied.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists.</translation>
    </message>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Comparison mode only supports two static images.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Failed to load images.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>the folder&apos;s listing does not take it</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Could not load folder: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Failed to load file.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Last Photo</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Could not save file.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n picture has unsaved edits: save or discard it first.</numerusform>
            <numerusform>%n pictures have unsaved edits: save or discard some of them first.</numerusform>
        </translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>File saved.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>File removed.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Move to trash</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Move item(s) to trash?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Moved to trash.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>File copied.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Destination file exists. Overwrite?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>File moved.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Could not show %1 in its folder.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Could not open the folder %1.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>its type is unknown, and it is not a picture, a video or a PDF document</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>files of this type (%1) are not supported</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>left in place, as its file system has no safe trash</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>No trash folder that only you can reach exists on the file system of these items:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Delete permanently instead? This cannot be undone.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>No safe trash</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Shuffle mode: OFF</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Shuffle mode: ON</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Slideshow: OFF</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Slideshow: ON</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Delete item permanently?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>Delete %n item permanently?</numerusform>
            <numerusform>Delete %n items permanently?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Delete permanently</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Removed: %n file</numerusform>
            <numerusform>Removed: %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Moved to trash: %n file</numerusform>
            <numerusform>Moved to trash: %n files</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Overwrite file?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Moved: %n item</numerusform>
            <numerusform>Moved: %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Copied: %n item</numerusform>
            <numerusform>Copied: %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (cancelled)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Cannot open %1: its name is not valid UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Cannot edit %1: the file could not be read as a picture.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Can only rotate static images.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Can only flip static images.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Can only resize static images.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>the file no longer exists</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>the picture is too large to open</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>its contents could not be decoded</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 is damaged: only part of the picture could be read.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Cannot edit %1: the file is damaged.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Nothing to save: the file could not be read whole.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Cannot resize to %1 x %2: the picture would be larger than %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>The picture was encoded again.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metadata not carried over.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Metadata not carried over: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Metadata copied unchanged, as it could not be read: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comment</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>colour profile</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Could not open %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Kept unchanged: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Left out: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>data made for the picture before the edit</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>the motion video</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>the preview</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>the gain map</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>the other views</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>the other pictures</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>the picture index</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>data after the picture</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>A save that was interrupted left a copy of the file it was saving: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Saves that were interrupted left copies of the files they were saving: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Not kept in the new format: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>thumbnail</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>georeferencing</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>significant bits</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>background colour</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n icon size</numerusform>
            <numerusform>%n icon sizes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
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
        <translation>CMYK colours</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>transparency</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>its own compression</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Could not save %1: the disk is full.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Could not save %1: the file would be larger than its disk or the system allows.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Could not save %1: its folder is read-only.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Could not save %1: you are not permitted to change it.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Could not save %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Could not save %1: its name has no suffix to say which format to write.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Could not save %1: pictures cannot be written as %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>What %1 held could not be put back; it is kept in %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>a palette of colours</translation>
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
        <translation>the chunk %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>the box %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>the item %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>the tag %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Cannot save %1: page %2 cannot be read.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Cannot save %1: image %2 cannot be read.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Cannot save %1: the picture cannot be turned without loss.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Cannot save %1: the picture cannot be turned without loss (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Cannot save %1: the picture could not be encoded as %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Cannot save %1: page %2 cannot be copied.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Could not save %1: every name for the copy a save keeps beside it is taken.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Could not save %1: another program changed what stands there while it was being saved.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Cannot save %1: its icon entry %2 cannot be written back.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Cannot save %1: the pointers to what follows the picture cannot be written anew.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Aspect Ratio</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Current Image</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>This Screen</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Updater</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Downloading updates</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Update downloaded</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>The package of version %1 has been downloaded to
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Time remaining</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>about one hour</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Time Remaining</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Are you sure you want to cancel the download?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>about %n hour</numerusform>
            <numerusform>about %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>Operation completed successfully.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Destination file exists.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Source file is not writable.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Destination is not writable.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Source file does not exist.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Destination does not exist.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Directory is not empty.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Nothing to do.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Other error.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG Image</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows BMP image</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF Image</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>All Images</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 image</translation>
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
        <translation>Source:</translation>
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
        <translation>Apply to all</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>File already exists</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Directory already exists</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Destination already exists</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Replace destination file?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Merge directories?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>There is a file with that name. Replace?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>There is a folder with that name. Replace?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>[path]</source>
        <translation>path</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>FAVORITES</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Please input directory path</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Slideshow</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>There is no folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
</context>
<context>
    <name>FullscreenInfoOverlay</name>
    <message>
        <source>No file opened</source>
        <translation>No file opened.</translation>
    </message>
    <message>
        <source>FullscreenInfoOverlay</source>
        <translation>FullscreenInfoOverlay</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Don&apos;t show again</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>View</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Fit In</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online Help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Product FAQ</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact Customer Service</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>No file opened.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Flip H</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Flip V</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>By Name</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>By Name (DESC)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>By Size</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>By Size (DESC)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>By Time</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>By Time (DESC)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>The language is switched successfully, please restart your application.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Zoom lock: ON</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Zoom lock: OFF</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>First Photo</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Last Photo</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>View lock: ON</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>View lock: OFF</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filter: nearest</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filter: bilinear</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>slideshow</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>shuffle</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>zoom lock</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>view lock</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Folder View</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Fit In</translation>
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
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>The folder %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>The folder %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>The folder %1 does not belong to you.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>The folder %1 cannot be made private: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>The package address %1 is not a secure web address.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>The version of the package cannot be read.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 cannot be replaced: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>The package cannot be written: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>The download failed: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>The download was redirected to %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>The download ended after %1 of %2 bytes.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>The package cannot be named %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>The package is larger than %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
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
        <translation>Please input your password:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>The password is incorrect.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Print image</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;No printers found&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Page orientation:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Color mode:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 cannot be written</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>the printer %1 is not available</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>the job did not finish</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>no temporary folder: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Could not print: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Choose pdf location</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>what it held could not be put back and is kept in %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>File creation</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>File modification</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Exposure Time</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F Number</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focal Length</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 sec</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n Page</numerusform>
            <numerusform>%n Pages</numerusform>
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
        <translation>Rename file</translation>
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
        <translation>Rename</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>A file name cannot contain &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>A file name cannot contain a null character.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>&quot;.&quot; and &quot;..&quot; name folders, not files.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>The name is too long.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>By Percent:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>By Absolute Size:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Percent:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Nearest</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bicubic</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Common sizes:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Select:</translation>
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
        <translation>Fit to desktop</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Fill desktop (expanding)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Reset:</translation>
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
        <translation>Unsaved edits</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Supported files</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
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
        <translation>Image view</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Mouse wheel setting</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Page turn</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoom in/out</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Zoom step</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Reaching the last/first image:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Folder view</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>View option</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Folder + Photos</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Only Photos</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Clear Cache</translation>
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
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Preferences — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Moving</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n item done (%1)</numerusform>
            <numerusform>%n items done (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copying %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Moving %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Stopping once the file in hand is complete…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>a FIFO (named pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>not a file, folder or link</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>The destination folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 is already in the folder %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Cannot copy the folder %1 into itself (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Cannot move the folder %1 into itself (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Cannot copy the folder %1 into %2, which is one of its own subfolders.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Cannot move the folder %1 into %2, which is one of its own subfolders.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 is %2, which is never copied; it is left out.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>A folder named %1 is already in %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Not replaced: %1 is already there.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Not copied: the file %1 stands where the folder is to be created.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Cannot read the folder %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Cannot set aside the file %1, which stands where the folder is to be created.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Could not create the folder %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Could not write the folder %1 to the disk.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>The name of %1 is not valid UTF-8; it is left out.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>The folder %1 could not be given the mode and times of %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>The file that stood where the folder %1 was created is kept as %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>The folder %1 could not be removed after its content was moved: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Unsaved edits</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 has unsaved edits. Save them before going on?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n picture has unsaved edits: %1. Save it before going on?</numerusform>
            <numerusform>%n pictures have unsaved edits: %1. Save them before going on?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Discarded edits are lost.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>The update&apos;s page %1 is not a web address and is not opened.</translation>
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
        <translation>Version %1 of %2 has been released.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Would you like to download the update now?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Would you like to open the update&apos;s web page now?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>The maker marks this update as required.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Failed to open</translation>
    </message>
</context>
</TS>
