<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished">تدوير لليسار</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished">تدوير لليمين</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished">اقتصاص</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">فتح</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can only roate static images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can only filp static images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to trash: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation type="unfinished">اقتصاص</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[path]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullscreenInfoOverlay</name>
    <message>
        <source>FullscreenInfoOverlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation type="unfinished">معلومات</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished">اقتصاص</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished">معلومات</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackageDownloader</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package is larger than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished">طباعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameOverlay</name>
    <message>
        <source>OverlayHeaderWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OverlayHeaderLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OverlayCloseButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ButtonSetLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1366 x 768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1440 x 900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1440 x 1050</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1600 x 1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920 x 1080 (FullHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920 x 1200 (FullHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2560 x 1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2560 x 1440</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2560 x 1600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840 x 1600 (UW 4K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840 x 2160 (UHD-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveConfirmOverlay</name>
    <message>
        <source>OverlayHeaderWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OverlayHeaderLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OverlayCloseButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ButtonSetLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished">التفضيلات</translation>
    </message>
    <message>
        <source>SettingsDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyledOptionsGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SettingsBottomWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>أنبوب FIFO (أنبوب مسمّى)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>ليس ملفًا ولا مجلدًا ولا رابطًا</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
