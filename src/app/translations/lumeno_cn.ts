<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>同步模式只支援兩張相同大小的圖片。</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>資料夾檢視</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>偏好設定</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>離開全螢幕</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>比較模式只支援兩張靜態圖片。</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>無法載入圖片。</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>無法開啟圖片。</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>資料夾的檔案清單不包含此檔案</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>無法載入資料夾: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>無法載入檔案。</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>最後一張相片</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>無法儲存檔案。</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>有 %n 張圖片含有未儲存的編輯：請先儲存或捨棄其中部分圖片的編輯。</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>只能裁切靜態圖片。</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>檔案已儲存。</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>檔案已變更</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 在開啟後已被其他程式變更。要以編輯後的圖片覆寫嗎？</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>檔案已刪除。</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>要將選取的項目移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>已移到垃圾桶。</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>檔案已複製。</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>檔案已存在。</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>目的地檔案已存在。要覆寫嗎？</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>檔案已移動。</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>檔案已複製。</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>無法在資料夾中顯示 %1。</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>無法開啟資料夾 %1。</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>只能列印靜態圖片。</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>其類型不明，且不是圖片、影片或 PDF 文件</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>不支援此類型 (%1) 的檔案</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>已保留原处，因为其文件系统没有安全的垃圾桶</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>这些项目所在的文件系统上没有只有您才能访问的垃圾桶文件夹：</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>改为永久删除吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>没有安全的垃圾桶</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>隨機順序：關閉</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>隨機順序：開啟</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>投影片放映：關閉</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>投影片放映：開啟</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及其他 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>要永久刪除此項目嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>要永久刪除 %n 個項目嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>永久刪除</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>已刪除：%n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>已移到垃圾桶：%n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>要覆寫檔案嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>已移動：%n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>已複製：%n 個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1（已取消）</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>无法打开 %1：其名称不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>無法編輯 %1：無法將檔案讀取為圖片。</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>只能旋轉靜態圖片。</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>只能翻轉靜態圖片。</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>只能調整靜態圖片的大小。</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>檔案已不存在</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>圖片太大，無法開啟</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>無法解碼其內容</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 已損毀：只能讀取圖片的一部分。</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>無法編輯 %1：檔案已損毀。</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>沒有可儲存的內容：無法完整讀取檔案。</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>無法調整為 %1 x %2：圖片將會超過 %3。</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>圖片已重新編碼。</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>未轉移中繼資料。</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>未轉移的中繼資料：%1。</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>因無法讀取而原樣複製的中繼資料：%1。</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>色彩設定檔</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>無法儲存 %1：無法更新其 EXIF 資料中的方向。</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>無法開啟 %1。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>保持不變：%1。</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>已略去：%1。</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>為編輯前的圖片製作的資料</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>動態影片</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>預覽圖</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>增益圖</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>其他視角</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>其他圖片</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>圖片索引</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>圖片之後的資料</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>無法儲存 %1：無法更新其 EXIF 和 XMP 資料中的方向。</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>無法儲存 %1：無法更新其 XMP 資料中的方向。</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>中斷的儲存作業留下了正在儲存之檔案的副本：%1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>多個中斷的儲存作業留下了正在儲存之檔案的副本：%1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>無法儲存 %1：無法寫入 %2 格式的檔案。請選擇其他格式，例如 JPEG 或 PNG。</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>新格式未保留：%1。</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>縮圖</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>地理參照</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>有效位元</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>背景色彩</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n 頁</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n 種圖示大小</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n 張影像</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>每個樣本 %n 位元</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>CMYK 色彩</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>其自身的壓縮方式</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>無法儲存 %1：它包含 %2，無法以其格式寫回。「另存新檔」可以用其他格式寫入副本。</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>無法儲存 %1：檔案太大，無法完整讀回，無法保留其圖片以外的內容。「另存新檔」可以用其他格式寫入副本。</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>無法儲存 %1：指向圖片後方內容的 XMP 資料會超過一個 JPEG 區段可容納的 64 KB。</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>無法儲存 %1：磁碟已滿。</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>無法儲存 %1：檔案會超過其磁碟或系統允許的大小。</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>無法儲存 %1：其所在資料夾為唯讀。</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>無法儲存 %1：您沒有變更此檔案的權限。</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>無法儲存 %1：它不是一般檔案。</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>無法儲存 %1：其名稱沒有副檔名，無法得知要寫入哪種格式。</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>無法儲存 %1：圖片無法以 %2 格式寫入。</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>無法還原 %1 原有的內容；該內容保留在 %2 中。</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>調色盤</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n 個影格</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>區塊 %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>方塊 %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>標籤 %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>無法儲存 %1：寫出的檔案讀回後不是這張影像。檔案維持原狀。</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>無法儲存 %1：無法讀取第 %2 頁。</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>無法儲存 %1：無法讀取第 %2 張影像。</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>無法儲存 %1：縮放後無法放置游標的作用點。</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>無法儲存 %1：無法無損旋轉影像。</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>無法儲存 %1：無法無損旋轉影像（%2）。</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>無法儲存 %1：無法將影像編碼為 %2。</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>無法儲存 %1：無法複製第 %2 頁。</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>中斷的儲存或複製作業在其正在寫入的檔案旁留下了未完成的檔案：%1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>中斷的儲存或複製作業在其正在寫入的檔案旁留下了未完成的檔案：%1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>無法儲存 %1：儲存時在其旁邊保留副本可用的名稱都已被佔用。</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 在開啟後已被換成指向 %2 的連結。要以編輯後的圖片覆寫 %2 嗎？</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>無法儲存 %1：儲存期間其他程式變更了該位置上的內容。</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>無法儲存 %1：無法寫回圖示項目 %2。</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>無法儲存 %1：Apple 圖示的尺寸由其類型固定，而裁切或縮放會改變尺寸。</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>無法儲存 %1：無法重新寫入指向圖片後方內容的指標。</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>長寬比</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>目前圖片</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>此螢幕</translation>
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
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>更新程式</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>更新已下載</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>版本 %1 的套件已下載至
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>此套件尚未開啟或執行。請先確認其來源，再以您系統安裝套件的方式進行安裝。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>大約一小時</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>確定要取消下載嗎?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>約 %n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>作業已順利完成。</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>目的地檔案已存在。</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>無法寫入來源檔案。</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>無法寫入目的地。</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>來源檔案不存在。</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>目的地不存在。</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>資料夾不是空的。</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>沒有需要處理的項目。</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>其他錯誤。</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG 影像</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 影像</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows BMP 影像</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF 影像</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>所有影像</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 影像</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>目的地:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>全部套用</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>資料夾已存在</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>目的地已存在</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>要取代目的地檔案嗎？</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>要合併資料夾嗎？</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>已有同名的檔案。要取代嗎？</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>已有同名的資料夾。要取代嗎？</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>請輸入資料夾路徑</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>投影片放映</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家目錄</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>「%1」不是資料夾。</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上一層</translation>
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
        <translation>未開啟任何檔案。</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>產品常見問題</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>依名稱</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>依名稱 (遞減)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>依大小</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>依大小 (遞減)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>依時間</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>依時間 (遞減)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>已成功切換語言，請重新啟動應用程式。</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>鎖定縮放：開啟</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>鎖定縮放：關閉</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>第一張相片</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>最後一張相片</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>開啟圖片</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>未開啟任何檔案。</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>鎖定檢視：開啟</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>鎖定檢視：關閉</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>濾鏡：最近鄰</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>濾鏡：雙線性</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>投影片放映</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>隨機順序</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>鎖定縮放</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>鎖定檢視</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>資料夾檢視</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>符合視窗大小</translation>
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
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>無法使用資料夾 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>資料夾 %1 不屬於您。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>無法將資料夾 %1 設為私人 (僅限本人存取)：%2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>套件位址 %1 不是安全的網址。</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>無法讀取套件的版本。</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>無法取代 %1：%2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>無法寫入套件：%1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>下載被重新導向至 %1。</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>下載在 %2 位元組中的 %1 位元組處結束。</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>無法將套件命名為 %1：%2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>套件大於 %1。</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>選擇資料夾</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>請輸入您的密碼:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>密碼不正確。</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>列印圖片</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>印表機:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;找不到印表機&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>頁面方向:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>色彩模式:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>符合頁面大小</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>匯出 PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>印表機 %1 無法使用</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>列印工作未完成</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>沒有暫存資料夾：%1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>無法列印：%1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>選擇 PDF 儲存位置</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>無法還原其原有內容，該內容保留在 %1 中</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光時間</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>閃光燈</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n 頁</numerusform>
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
        <translation>重新命名檔案</translation>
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
        <translation>重新命名</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>檔案名稱不能包含「/」。</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>檔案名稱不能包含空字元。</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>「.」和「..」是資料夾的名稱，不能用於檔案。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名稱太長。</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>依百分比:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>依實際尺寸:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>百分比:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>維持長寬比</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>濾鏡:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>最近鄰</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>雙線性</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>雙立方</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>常用尺寸:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>選擇:</translation>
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
        <translation>符合桌面大小</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>填滿桌面 (放大)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>重設:</translation>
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
        <translation>未儲存的編輯</translation>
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
        <translation>儲存</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>支援的檔案</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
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
        <translation>圖片檢視</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>滑鼠滾輪設定</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>翻頁</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>放大/縮小</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>縮放間距</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>到達最後/第一張圖片時:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>資料夾檢視</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>檢視選項</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>資料夾 + 相片</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>僅相片</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>清除快取</translation>
    </message>
    <message>
        <source>SettingsBottomWidget</source>
        <translation>SettingsBottomWidget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>偏好設定 — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>正在複製</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>正在移動</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>已完成 %n 個項目 (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>正在複製 %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>正在移動 %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>目前的檔案完成後即停止…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (具名管道)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>通訊端</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>不是檔案、資料夾或連結</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>目的地資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 已在資料夾 %2 中。</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>無法將資料夾 %1 複製到其本身 (%2)。</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>無法將資料夾 %1 移動到其本身 (%2)。</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>無法將資料夾 %1 複製到其子資料夾 %2 中。</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>無法將資料夾 %1 移動到其子資料夾 %2 中。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 是 %2，此類項目一律不複製，已略過。</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>%2 中已有名為 %1 的資料夾。</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>未取代：%1 已存在。</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>未複製：要建立資料夾的位置已有檔案 %1。</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>無法讀取資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>無法移開位於要建立資料夾位置的檔案 %1。</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>無法將資料夾 %1 寫入磁碟。</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>%1 的名稱不是有效的 UTF-8，已略過。</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>無法為資料夾 %1 設定與 %2 相同的權限和時間：%3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>原本位於資料夾 %1 建立位置的檔案已保留為 %2。</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>移動內容後無法移除資料夾 %1：%2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>未儲存的編輯</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 有未儲存的編輯。要在繼續之前儲存嗎？</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及其他 %n 張</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>有 %n 張圖片含有未儲存的編輯：%1。要在繼續之前儲存嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>捨棄的編輯將會遺失。</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>更新頁面 %1 不是網址，因此不會開啟。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>%2 的 %1 版已發布。</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>要立即下載更新嗎？</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>要立即開啟更新的網頁嗎？</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>開發者已將此更新標示為必要更新。</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>無法開啟</translation>
    </message>
</context>
</TS>
