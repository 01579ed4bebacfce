<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Modo sincronizado</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>O modo sincronizado só suporta duas imagens do mesmo tamanho.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Rodar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rodar para a direita</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Inverter na horizontal</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Inverter na vertical</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para o Lixo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Vista de pasta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferências</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Sair do ecrã inteiro</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>O modo de comparação só suporta duas imagens estáticas.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Não foi possível carregar as imagens.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Não foi possível abrir a imagem.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>a listagem da pasta não o inclui</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Não foi possível carregar a pasta: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Não foi possível carregar o ficheiro.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Última fotografia</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Não foi possível guardar o ficheiro.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n imagem tem alterações por guardar: guarde-a ou descarte as alterações primeiro.</numerusform>
            <numerusform>%n imagens têm alterações por guardar: guarde ou descarte primeiro algumas delas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Só é possível recortar imagens estáticas.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Ficheiro guardado.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Ficheiro alterado</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 foi alterado por outro programa depois de ter sido aberto. Substituí-lo pela imagem editada?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Ficheiro removido.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Mover para o Lixo</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Mover o(s) item(ns) para o Lixo?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Movido para o Lixo.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Ficheiro copiado.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O ficheiro já existe.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>O ficheiro de destino já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Ficheiro movido.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Ficheiro copiado.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Não foi possível mostrar %1 na respetiva pasta.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Não foi possível abrir a pasta %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Só é possível imprimir imagens estáticas.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>o seu tipo é desconhecido e não é uma imagem, um vídeo nem um documento PDF</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>os ficheiros deste tipo (%1) não são suportados</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>deixado no lugar, pois seu sistema de arquivos não tem uma lixeira segura</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>No sistema de arquivos destes itens não existe nenhuma pasta de lixeira que só você possa acessar:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Excluir permanentemente em vez disso? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Nenhuma lixeira segura</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Ordem aleatória: DESATIVADA</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Ordem aleatória: ATIVADA</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Apresentação de diapositivos: DESATIVADA</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Apresentação de diapositivos: ATIVADA</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Eliminar o item definitivamente?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>Eliminar %n item definitivamente?</numerusform>
            <numerusform>Eliminar %n itens definitivamente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Removido: %n ficheiro</numerusform>
            <numerusform>Removidos: %n ficheiros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Movido para o Lixo: %n ficheiro</numerusform>
            <numerusform>Movidos para o Lixo: %n ficheiros</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Substituir o ficheiro?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Movido: %n item</numerusform>
            <numerusform>Movidos: %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Copiado: %n item</numerusform>
            <numerusform>Copiados: %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (cancelado)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Não é possível abrir %1: o nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Não é possível editar %1: o ficheiro não pôde ser lido como imagem.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Só é possível rodar imagens estáticas.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Só é possível inverter imagens estáticas.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Só é possível redimensionar imagens estáticas.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>o ficheiro já não existe</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o ficheiro não pode ser lido</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>a imagem é demasiado grande para ser aberta</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>não foi possível descodificar o seu conteúdo</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 está danificado: só foi possível ler parte da imagem.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Não é possível editar %1: o ficheiro está danificado.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Nada para guardar: o ficheiro não pôde ser lido por completo.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Não é possível redimensionar para %1 x %2: a imagem ocuparia mais de %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>A imagem foi codificada de novo.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metadados não transferidos.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Metadados não transferidos: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Metadados copiados sem alteração, por não ser possível lê-los: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comentário</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>perfil de cor</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Não é possível guardar %1: a orientação nos seus dados EXIF não pode ser atualizada.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Mantido sem alterações: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omitido: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>dados feitos para a imagem antes da edição</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>o vídeo em movimento</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>a pré-visualização</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>o mapa de ganho</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>as outras vistas</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>as outras imagens</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>o índice de imagens</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>dados depois da imagem</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Não é possível guardar %1: a orientação nos seus dados EXIF e XMP não pode ser atualizada.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Não é possível guardar %1: a orientação nos seus dados XMP não pode ser atualizada.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Uma gravação interrompida deixou uma cópia do ficheiro que estava a ser guardado: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Gravações interrompidas deixaram cópias dos ficheiros que estavam a ser guardados: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Não é possível guardar %1: não é possível escrever ficheiros no formato %2. Escolha outro formato, como JPEG ou PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Não mantido no novo formato: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>miniatura</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>georreferenciação</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>bits significativos</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>cor de fundo</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n tamanho de ícone</numerusform>
            <numerusform>%n tamanhos de ícone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit por amostra</numerusform>
            <numerusform>%n bits por amostra</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>cores CMYK</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>transparência</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>a sua própria compressão</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Não é possível guardar %1: contém %2, que não pode ser reescrito no seu formato. Guardar como pode escrever uma cópia noutro formato.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Não é possível guardar %1: o ficheiro é demasiado grande para ser relido por inteiro, e o que contém além da imagem não pôde ser mantido. Guardar como pode escrever uma cópia noutro formato.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Não é possível guardar %1: os dados XMP que apontam para o que se segue à imagem ultrapassariam os 64 KB que um segmento JPEG comporta.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Não foi possível guardar %1: o disco está cheio.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Não foi possível guardar %1: o ficheiro seria maior do que o seu disco ou o sistema permitem.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Não foi possível guardar %1: a respetiva pasta é só de leitura.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Não foi possível guardar %1: não tem permissão para o alterar.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Não foi possível guardar %1: não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Não foi possível guardar %1: o nome não tem uma extensão que indique o formato a escrever.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Não foi possível guardar %1: não é possível escrever imagens como %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Não foi possível repor o conteúdo de %1; é mantido em %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>uma paleta de cores</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>o bloco %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>a caixa %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>o item %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>a etiqueta %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Não é possível guardar %1: o ficheiro escrito não foi lido de volta como a imagem. O ficheiro ficou como estava.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Não é possível guardar %1: a página %2 não pode ser lida.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Não é possível guardar %1: a imagem %2 não pode ser lida.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Não é possível guardar %1: o ponto ativo do cursor não pode ser colocado depois de um redimensionamento.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Não é possível guardar %1: a imagem não pode ser rodada sem perdas.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Não é possível guardar %1: a imagem não pode ser rodada sem perdas (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Não é possível guardar %1: não foi possível codificar a imagem como %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Não é possível guardar %1: a página %2 não pode ser copiada.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Uma gravação ou cópia interrompida deixou um ficheiro incompleto ao lado daquele que estava a escrever: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Gravações ou cópias interrompidas deixaram ficheiros incompletos ao lado daqueles que estavam a escrever: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Não foi possível guardar %1: todos os nomes para a cópia que uma gravação mantém ao lado estão ocupados.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 foi substituído por uma ligação para %2 depois de ter sido aberto. Substituir %2 pela imagem editada?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Não foi possível guardar %1: outro programa alterou o que lá está enquanto estava a ser guardado.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Não é possível guardar %1: a entrada de ícone %2 não pode ser reescrita.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Não é possível guardar %1: os tamanhos de um ícone Apple são fixados pelos seus tipos, e um recorte ou redimensionamento altera-os.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Não é possível guardar %1: os ponteiros para o que se segue à imagem não podem ser escritos de novo.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Imagem atual</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Este ecrã</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Atualizador</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>A transferir atualizações</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Atualização transferida</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>O pacote da versão %1 foi transferido para
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Não foi aberto nem executado. Instale-o da forma como o seu sistema instala pacotes, depois de verificar a respetiva origem.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>cerca de uma hora</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Tem a certeza de que pretende cancelar a transferência?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>cerca de %n hora</numerusform>
            <numerusform>cerca de %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>A operação foi concluída com êxito.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>O ficheiro de destino já existe.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>O ficheiro de origem não permite escrita.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>O destino não permite escrita.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>O ficheiro de origem não existe.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>O destino não existe.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>A pasta não está vazia.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Nada a fazer.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Outro erro.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>Imagem JPEG</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Imagem BMP do Windows</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>Imagem GIF</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>Imagem %1</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>A pasta já existe</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>O destino já existe</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Substituir o ficheiro de destino?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Juntar as pastas?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Existe um ficheiro com esse nome. Substituí-lo?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Existe uma pasta com esse nome. Substituí-la?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>FAVORITOS</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTADOR</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>[caminho]</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Introduza o caminho de uma pasta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Apresentação de diapositivos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» não é uma pasta.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>A pasta «%1» não existe.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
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
        <translation>Nenhum ficheiro aberto.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Não voltar a mostrar</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes sobre o produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar o apoio ao cliente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rodar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rodar para a direita</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Inverter na horizontal</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Inverter na vertical</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Por nome</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Por nome (descendente)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Por tamanho</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Por tamanho (descendente)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Por data</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Por data (descendente)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>O idioma foi alterado com sucesso. Reinicie a aplicação.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Bloqueio do zoom: ATIVADO</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Bloqueio do zoom: DESATIVADO</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Primeira fotografia</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Última fotografia</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Nenhum ficheiro aberto.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Bloqueio da vista: ATIVADO</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Bloqueio da vista: DESATIVADO</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filtro: vizinho mais próximo</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filtro: bilinear</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>apresentação</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>aleatório</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>zoom bloqueado</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>vista bloqueada</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para o Lixo</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Vista de pasta</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajustar à janela</translation>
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
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Não é possível utilizar a pasta %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>A pasta %1 não lhe pertence.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Não é possível tornar a pasta %1 privada: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>O endereço do pacote %1 não é um endereço web seguro.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Não é possível ler a versão do pacote.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>Não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Não é possível escrever o pacote: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>A transferência falhou: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>A transferência foi redirecionada para %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>A transferência terminou após %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Não é possível dar ao pacote o nome %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>O pacote tem mais de %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Introduza a sua palavra-passe:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>A palavra-passe está incorreta.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Imprimir imagem</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Nenhuma impressora encontrada&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientação da página:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modo de cor:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de cinzentos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Não é possível escrever %1</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>a impressora %1 não está disponível</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>o trabalho de impressão não terminou</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>nenhuma pasta temporária: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Não foi possível imprimir: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Escolher a localização do PDF</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>não foi possível repor o seu conteúdo, que é mantido em %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Número f</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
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
        <translation>Mudar o nome do ficheiro</translation>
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
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Um nome de ficheiro não pode conter «/».</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Um nome de ficheiro não pode conter um carácter nulo.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>«.» e «..» designam pastas, não ficheiros.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>O nome é demasiado longo.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>Por percentagem:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>Por tamanho absoluto:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Percentagem:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Manter a proporção</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Vizinho mais próximo</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bicúbico</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Tamanhos comuns:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Selecionar:</translation>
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
        <translation>Ajustar ao ambiente de trabalho</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Preencher o ambiente de trabalho (expandir)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Repor:</translation>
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
        <translation>Alterações por guardar</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Ficheiros suportados</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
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
        <translation>Vista de imagem</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Roda do rato</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Mudar de página</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Ampliar/reduzir</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Passo do zoom</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Ao chegar à última/primeira imagem:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Vista de pasta</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Opção de visualização</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Pastas + fotografias</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Só fotografias</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Limpar cache</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Preferências — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>A copiar</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>A mover</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n item concluído (%1)</numerusform>
            <numerusform>%n itens concluídos (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>A copiar %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>A mover %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>A parar assim que o ficheiro em curso estiver completo…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>um FIFO (pipe com nome)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>nem ficheiro, nem pasta, nem ligação</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>A pasta de destino %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 já está na pasta %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Não é possível copiar a pasta %1 para dentro de si própria (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Não é possível mover a pasta %1 para dentro de si própria (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Não é possível copiar a pasta %1 para %2, que é uma das suas próprias subpastas.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Não é possível mover a pasta %1 para %2, que é uma das suas próprias subpastas.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 é %2, que nunca é copiado; é ignorado.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Já existe uma pasta chamada %1 em %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Não substituído: %1 já existe.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Não copiado: o ficheiro %1 está no local onde a pasta deve ser criada.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Não é possível ler a pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Não é possível pôr de lado o ficheiro %1, que está no local onde a pasta deve ser criada.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Não foi possível escrever a pasta %1 no disco.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>O nome de %1 não é UTF-8 válido; é ignorado.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Não foi possível atribuir à pasta %1 as permissões e as datas de %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>O ficheiro que estava no local onde a pasta %1 foi criada é mantido como %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Não foi possível remover a pasta %1 depois de mover o respetivo conteúdo: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Alterações por guardar</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 tem alterações por guardar. Guardá-las antes de continuar?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n imagem tem alterações por guardar: %1. Guardá-las antes de continuar?</numerusform>
            <numerusform>%n imagens têm alterações por guardar: %1. Guardá-las antes de continuar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>As alterações descartadas perdem-se.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>A página da atualização %1 não é um endereço web e não é aberta.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>Foi lançada a versão %1 de %2.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Pretende transferir a atualização agora?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Pretende abrir agora a página web da atualização?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>O programador assinala esta atualização como obrigatória.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Falha ao abrir</translation>
    </message>
</context>
</TS>
