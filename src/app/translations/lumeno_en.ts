<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Core</name>
    <message>
        <source>Can only crop static images</source>
        <translation>Can only crop static images.</translation>
    </message>
    <message>
        <source>Can only filp static images</source>
        <translation>Can only filp static images.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Can only print static images.</translation>
    </message>
    <message>
        <source>Can only roate static images</source>
        <translation>Can only roate static images.</translation>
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
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>[path]</source>
        <translation>path</translation>
    </message>
</context>
<context>
    <name>FullscreenInfoOverlay</name>
    <message>
        <source>No file opened</source>
        <translation>No file opened.</translation>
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
        <translation>Don't show again</translation>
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
</context>
</TS>
