#pragma once

// What the folder grid shows. The numbers are fixed: the settings store keeps them under
// "folderViewMode".
enum class FolderViewMode : int {
    ThumbnailsOnly = 0,  // thumbnails without labels
    FilesWithLabels = 1, // thumbnails with their labels
    FoldersAndFiles = 2, // the subfolders in the grid before the file items
};
