<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>同期モード</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>同期モードは同じサイズの 2 枚の画像にのみ対応しています。</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>フォルダー表示</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>環境設定</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>全画面表示を終了</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>比較モードは 2 枚の静止画像にのみ対応しています。</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>画像の読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>画像を開けませんでした。</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>フォルダーの一覧に含まれていません</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>フォルダーを読み込めませんでした: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>最後の写真です</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n 枚の画像に未保存の編集があります。先にいくつかを保存するか破棄してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>トリミングできるのは静止画像のみです。</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>ファイルを保存しました。</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>ファイルが変更されました</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 は開いた後に別のプログラムによって変更されました。編集した画像で上書きしますか?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>ファイルを削除しました。</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>選択した項目をゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>ゴミ箱に移動しました。</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>ファイルをコピーしました。</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルは既に存在します。</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>移動先のファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>ファイルを移動しました。</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>ファイルをコピーしました。</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>%1 をフォルダーで表示できませんでした。</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>フォルダー %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>印刷できるのは静止画像のみです。</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>種類が不明で、画像、動画、PDF 文書のいずれでもありません</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>この種類のファイル (%1) には対応していません</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>ファイルシステムに安全なゴミ箱がないため、そのまま残しました</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>これらの項目のファイルシステムには、あなただけがアクセスできるゴミ箱フォルダーがありません:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>代わりに完全に削除しますか？この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>安全なゴミ箱がありません</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>シャッフル: オフ</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>シャッフル: オン</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>スライドショー: オフ</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>スライドショー: オン</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>この項目を完全に削除しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>%n 個の項目を完全に削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>完全に削除</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>削除: %n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>ゴミ箱に移動: %n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>ファイルを上書きしますか?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>移動: %n 個の項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>コピー: %n 個の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (キャンセルされました)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>%1 を開けません: 名前が有効な UTF-8 ではありません</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>%1 を編集できません: ファイルを画像として読み込めませんでした。</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>回転できるのは静止画像のみです。</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>反転できるのは静止画像のみです。</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>サイズ変更できるのは静止画像のみです。</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>ファイルがもう存在しません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>画像が大きすぎて開けません</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>内容をデコードできませんでした</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 は破損しています: 画像の一部しか読み込めませんでした。</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>%1 を編集できません: ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>保存するものがありません: ファイルを完全には読み込めませんでした。</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>%1 x %2 にサイズ変更できません: 画像が %3 を超えてしまいます。</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>画像は再エンコードされました。</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>メタデータは引き継がれませんでした。</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>引き継がれなかったメタデータ: %1。</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>読み取れなかったため変更せずにコピーしたメタデータ: %1。</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>カラープロファイル</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>%1 を保存できません: EXIF データの向きを更新できません。</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>変更せずに保持: %1。</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>省略: %1。</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>編集前の画像用に作られたデータ</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>モーション動画</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>ゲインマップ</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>その他のビュー</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>その他の画像</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>画像インデックス</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>画像の後のデータ</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>%1 を保存できません: EXIF および XMP データの向きを更新できません。</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>%1 を保存できません: XMP データの向きを更新できません。</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>中断された保存により、保存中だったファイルのコピーが残っています: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>中断された複数の保存により、保存中だったファイルのコピーが残っています: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>%1 を保存できません: %2 形式のファイルは書き込めません。JPEG や PNG など、別の形式を選んでください。</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>新しい形式では保持されません: %1。</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>ジオリファレンス</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>有効ビット</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>背景色</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n 種類のアイコンサイズ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n 枚の画像</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>サンプルあたり %n ビット</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>CMYK カラー</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>独自の圧縮方式</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>%1 を保存できません: %2 を含んでおり、その形式では書き戻せません。「名前を付けて保存」で別の形式のコピーを書き出せます。</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>%1 を保存できません: ファイルが大きすぎて全体を読み戻せず、画像以外の内容を保持できませんでした。「名前を付けて保存」で別の形式のコピーを書き出せます。</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>%1 を保存できません: 画像の後に続くデータを指す XMP データが、JPEG セグメントに収まる 64 KB を超えてしまいます。</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>%1 を保存できませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>%1 を保存できませんでした: ファイルが、ディスクまたはシステムで許可されるサイズを超えてしまいます。</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>%1 を保存できませんでした: フォルダーが読み取り専用です。</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>%1 を保存できませんでした: 変更する権限がありません。</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>%1 を保存できませんでした: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>%1 を保存できませんでした: 名前に、書き込む形式を示す拡張子がありません。</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>%1 を保存できませんでした: 画像を %2 として書き込むことはできません。</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>%1 の元の内容を復元できませんでした。内容は %2 に保持されています。</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>カラーパレット</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n フレーム</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>チャンク %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>ボックス %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>アイテム %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>タグ %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>%1 を保存できません: 書き出したファイルを読み戻すと画像と一致しませんでした。ファイルは元のままです。</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>%1 を保存できません: %2 ページ目を読み込めません。</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>%1 を保存できません: %2 番目の画像を読み込めません。</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>%1 を保存できません: サイズ変更後はカーソルのホットスポットを配置できません。</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>%1 を保存できません: 画像を劣化なしで回転できません。</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>%1 を保存できません: 画像を劣化なしで回転できません (%2)。</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>%1 を保存できません: 画像を %2 としてエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>%1 を保存できません: %2 ページ目をコピーできません。</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>中断された保存またはコピーにより、書き込み中だったファイルの横に未完成のファイルが残っています: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>中断された保存またはコピーにより、書き込み中だったファイルの横に未完成のファイルが残っています: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>%1 を保存できませんでした: 保存時にその横に残すコピーに使える名前がすべて使用されています。</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 は開いた後に %2 へのリンクに置き換えられました。編集した画像で %2 を上書きしますか?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>%1 を保存できませんでした: 保存中に別のプログラムがその場所にあるものを変更しました。</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>%1 を保存できません: アイコンの項目 %2 を書き戻せません。</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>%1 を保存できません: Apple アイコンのサイズは種類ごとに決まっており、切り抜きやサイズ変更でサイズが変わります。</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>%1 を保存できません: 画像の後に続くデータへのポインタを書き直せません。</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>現在の画像</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>この画面</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>アップデーター</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>アップデートをダウンロードしています</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>アップデートをダウンロードしました</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>バージョン %1 のパッケージを次の場所にダウンロードしました:
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>このパッケージは開かれても実行されてもいません。入手元を確認したうえで、お使いのシステムでの通常の方法でパッケージをインストールしてください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>約 1 時間</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>ダウンロードをキャンセルしますか?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>約 %n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>操作が完了しました。</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>移動先のファイルは既に存在します。</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>元のファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>移動先に書き込めません。</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>元のファイルが存在しません。</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>移動先が存在しません。</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>フォルダーが空ではありません。</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>処理する項目はありません。</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>その他のエラー。</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows BMP 画像</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF 画像</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 画像</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>元のファイル:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>移動先/コピー先:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>フォルダーは既に存在します</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>移動先は既に存在します</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>移動先のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>フォルダーを統合しますか?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>同じ名前のファイルがあります。置き換えますか?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>同じ名前のフォルダーがあります。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>フォルダーのパスを入力してください</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>「%1」はフォルダーではありません。</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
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
        <translation>ファイルが開かれていません。</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>カスタマーサービスへのお問い合わせ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>名前順</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>名前順 (降順)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>サイズ順</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>サイズ順 (降順)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>日時順</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>日時順 (降順)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>言語を切り替えました。アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>ズーム固定: オン</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>ズーム固定: オフ</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>最初の写真です</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>最後の写真です</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>ファイルが開かれていません。</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>表示固定: オン</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>表示固定: オフ</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>フィルター: ニアレストネイバー</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>フィルター: バイリニア</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>ズーム固定</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>表示固定</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>フォルダー表示</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>ウィンドウに合わせる</translation>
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
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>フォルダー %1 を使用できません: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>フォルダー %1 の所有者はあなたではありません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>フォルダー %1 を非公開 (自分のみアクセス可) にできません: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>パッケージのアドレス %1 は安全な Web アドレスではありません。</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>パッケージのバージョンを読み取れません。</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>パッケージを書き込めません: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>ダウンロードは %1 にリダイレクトされました。</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>ダウンロードは %2 バイト中 %1 バイトで終了しました。</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>パッケージの名前を %1 にできません: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>パッケージが %1 を超えています。</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>パスワードを入力してください:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>画像の印刷</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>プリンター:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;プリンターが見つかりません&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>用紙の向き:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>カラーモード:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>プリンター %1 を使用できません</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>ジョブが完了しませんでした</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>一時フォルダーがありません: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>印刷できませんでした: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>PDF の保存先を選択</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>元の内容を復元できなかったため、%1 に保持されています</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F 値</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n ページ</numerusform>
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
        <translation>ファイル名の変更</translation>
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
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>ファイル名に「/」は使用できません。</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>ファイル名に NULL 文字は使用できません。</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>「.」と「..」はフォルダーを表す名前で、ファイル名には使えません。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名前が長すぎます。</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>パーセントで指定:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>サイズで指定:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>パーセント:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>ニアレストネイバー</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>バイリニア</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>バイキュービック</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>一般的なサイズ:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>選択:</translation>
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
        <translation>デスクトップに合わせる</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>デスクトップを埋める (拡大)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>リセット:</translation>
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
        <translation>未保存の編集</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>対応しているファイル</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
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
        <translation>画像表示</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>マウスホイールの設定</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>ページ送り</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>拡大/縮小</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>ズームの刻み</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>最後/最初の画像に達したとき:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>フォルダー表示</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>フォルダー + 写真</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>写真のみ</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>キャッシュを消去</translation>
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
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>環境設定 — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>コピー中</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>移動中</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n 個の項目が完了 (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 をコピー中</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>%1 を移動中</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>処理中のファイルが完了したら停止します…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (名前付きパイプ)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>ファイル、フォルダー、リンクのいずれでもないもの</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>移動先/コピー先のフォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 は既にフォルダー %2 内にあります。</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>フォルダー %1 をそれ自体の中にコピーすることはできません (%2)。</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>フォルダー %1 をそれ自体の中に移動することはできません (%2)。</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>フォルダー %1 を、そのサブフォルダーである %2 にコピーすることはできません。</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>フォルダー %1 を、そのサブフォルダーである %2 に移動することはできません。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 は %2 です。この種類はコピーされないため、スキップします。</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>%2 には既に %1 という名前のフォルダーがあります。</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>置き換えませんでした: %1 は既に存在します。</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>コピーしませんでした: フォルダーを作成する場所にファイル %1 があります。</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>フォルダー %1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>フォルダーを作成する場所にあるファイル %1 を退避できません。</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>フォルダー %1 をディスクに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>%1 の名前は有効な UTF-8 ではないため、スキップします。</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>フォルダー %1 に %2 のアクセス権と日時を設定できませんでした: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>フォルダー %1 を作成した場所にあったファイルは %2 として保持されています。</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>内容の移動後、フォルダー %1 を削除できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>未保存の編集</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 に未保存の編集があります。続行する前に保存しますか?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n 枚の画像に未保存の編集があります: %1。続行する前に保存しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>破棄した編集内容は失われます。</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>アップデートのページ %1 は Web アドレスではないため、開きません。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>%2 のバージョン %1 がリリースされました。</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>今すぐアップデートをダウンロードしますか?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>今すぐアップデートの Web ページを開きますか?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>このアップデートは開発元により必須とされています。</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>開けませんでした</translation>
    </message>
</context>
</TS>
