<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>EditPrompts</name>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>「%1」(输入的是「%2」)</source>
        <translation>“%1” (typed: “%2”)</translation>
    </message>
    <message>
        <source>名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>列传：</source>
        <translation>Biography:</translation>
    </message>
    <message>
        <source>下列字符游戏里无法保存,请修改后再试!
</source>
        <translation>The game cannot store these characters; change them and try again:
</translation>
    </message>
    <message>
        <source>请输入名字!</source>
        <translation>Please enter a name!</translation>
    </message>
    <message>
        <source>宝物库已满,大哥大姐慢请吧!!!!</source>
        <translation>The treasure table is full, sorry!!!!</translation>
    </message>
    <message>
        <source>
要腾出位置:在列表中选中一件宝物,按 Delete 删除它(也可在列表中点右键),再增加新宝物。</source>
        <translation>
To make room: select a treasure in the list, press Delete to remove it (or use the list's right-click menu), then add the new one.</translation>
    </message>
    <message>
        <source>第%1号图片无法选用,请重新选择图片!</source>
        <translation>Picture %1 cannot be used; choose another picture.</translation>
    </message>
    <message>
        <source>数值%1超出范围,请重新选择!</source>
        <translation>The value %1 is out of range; choose again.</translation>
    </message>
    <message>
        <source>超出部分会被截掉,将存为:
「</source>
        <translation>beyond the field is cut off; it will be stored as:
“</translation>
    </message>
    <message>
        <source>」
要截短后增加吗?</source>
        <translation>”
Cut it and add the treasure?</translation>
    </message>
    <message>
        <source>」
要截短后应用吗?</source>
        <translation>”
Cut it and apply?</translation>
    </message>
    <message>
        <source>截短并增加</source>
        <translation>Cut and add</translation>
    </message>
    <message>
        <source>截短并应用</source>
        <translation>Cut and apply</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>没有保存:编辑数据文件正被另一个程序使用,等待已停止。
等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。</source>
        <translation>Not saved: another program is using the edit-data file, and the wait was stopped.
Save again once that program is done saving (or closed); the changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件一直被另一个程序占用。
关闭正在使用这个文件的程序(比如游戏)后,再保存一次;这里的修改都还在。</source>
        <translation>Not saved: another program kept the edit-data file busy.
Close the program using the file (the game, say), then save again; the changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:不允许写入这个文件或它所在的文件夹:
%1
请去掉文件的只读标记或给自己写入权限,或把游戏的 EDIT 文件夹复制到可写的地方;这里的修改都还在。</source>
        <translation>Not saved: this file or its folder may not be written:
%1
Clear the file's read-only mark or give yourself write permission, or copy the game's EDIT folder somewhere writable; the changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件所在的文件夹不存在了:
%1
这里的修改都还在。</source>
        <translation>Not saved: the folder of the edit-data file is gone:
%1
The changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件已被其他程序修改:
%1
这里的修改都还在。</source>
        <translation>Not saved: another program changed the edit-data file:
%1
The changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:
%1
不能写入(文件启动时没能读取、不是普通文件,或备份的名字被文件夹占用)。这里的修改都还在。</source>
        <translation>Not saved:
%1
cannot be written (it could not be read at start, is not a regular file, or a folder stands where a backup goes). The changes made here are all still here.</translation>
    </message>
    <message>
        <source>保存失败!!
%1
系统没能写入(磁盘已满或出错);这里的修改都还在。</source>
        <translation>Save failed!!
%1
The system could not write it (the disk is full or failing); the changes made here are all still here.</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
文件或它所在的文件夹不存在。</source>
        <translation>Cannot read the edit-data file:
%1
The file or its folder does not exist.</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
没有读取它的权限。</source>
        <translation>Cannot read the edit-data file:
%1
You have no permission to read it.</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它不是可以读取的文件(文件夹、管道或设备),或已损坏。</source>
        <translation>Cannot read the edit-data file:
%1
It is not a file that can be read (a folder, a pipe or a device), or it is damaged.</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1</source>
        <translation>Cannot read the edit-data file:
%1</translation>
    </message>
    <message>
        <source>码表文件缺失或不完整,无法继续:%1
请重新安装编辑器,让码表文件回到程序旁边。</source>
        <translation>The code table files are missing or incomplete, the editor cannot go on: %1
Install the editor again, so that the code tables are beside the program.</translation>
    </message>
    <message>
        <source>--prefix 只用于 Wine 前缀;在 Windows 上游戏由注册表找到。</source>
        <translation>--prefix is for Wine prefixes only; on Windows the game is found from the registry.</translation>
    </message>
    <message>
        <source>找不到游戏:没有一个 Wine 前缀装有%1(安装注册表项或 KDATA000.12T)。查找过:
%2
可以用 --prefix DIR 指定前缀,或者直接打开文件:treasure-editor --edition ja|zh KDATA000.12T [KAhou.N12]</source>
        <translation>Game not found: no Wine prefix holds the %1 (its install registry entry or KDATA000.12T). Searched:
%2
Name a prefix with --prefix DIR, or open the file directly: treasure-editor --edition ja|zh KDATA000.12T [KAhou.N12]</translation>
    </message>
    <message>
        <source>找不到游戏的文档文件夹(编辑数据文件在它下面)。
%1</source>
        <translation>The game's documents folder cannot be found (the edit-data file lies below it).
%1</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它或它所在的文件夹不存在。请检查路径:这里给出的文件不会被新建。</source>
        <translation>Cannot read the edit-data file:
%1
It or its folder does not exist. Check the path: a file named here is never created.</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
请给自己读取它及其上层文件夹的权限,或把游戏的EDIT文件夹复制到可读的地方,再打开副本。</source>
        <translation>Cannot read the edit-data file:
%1
Give yourself read permission for it and the folders above it, or copy the game's EDIT folder somewhere readable and open the copy.</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它不是文件(是文件夹、管道或设备),或不是编辑数据文件。请给出游戏的KDATA000.12T。</source>
        <translation>Cannot read the edit-data file:
%1
It is not a file (a folder, a pipe or a device), or not an edit-data file. Name the game's KDATA000.12T.</translation>
    </message>
    <message>
        <source>打开CG文件错误!!请确认你是否是在革新游戏目录下运行!!</source>
        <translation>Error opening the picture archive!! Make sure you are running the editor in the game's folder!!</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
另一个程序(比如游戏)正占用着它。</source>
        <translation>The edit-data file cannot be read:
%1
Another program (the game, say) holds it.</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
另一个程序(比如游戏)正占用着它。请关闭游戏,然后重试。</source>
        <translation>The edit-data file cannot be read:
%1
Another program (the game, say) holds it. Close the game, then try again.</translation>
    </message>
    <message>
        <source>没有保存:图片库正被另一个程序使用,等待已停止。
等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。</source>
        <translation>Not saved: another program is using the picture archive; the wait was stopped.
Save again once that program has finished saving (or is closed); the changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:图片库一直被另一个程序占用。
关闭正在使用它的程序(比如游戏)后,再保存一次;这里的修改都还在。</source>
        <translation>Not saved: another program kept the picture archive busy.
Close the program using it (the game, say), then save again; the changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:不允许写入图片库或它所在的文件夹:
%1
请去掉文件的只读标记或给自己写入权限;这里的修改都还在。</source>
        <translation>Not saved: the picture archive or its folder may not be written:
%1
Clear the file's read-only mark or give yourself write permission; the changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:图片库不在了:
%1
这里的修改都还在。</source>
        <translation>Not saved: the picture archive is gone:
%1
The changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:其他程序改变了图片库中这里替换的图片的大小,或删去了它们:
%1
新的图片已放不进去;这里的修改都还在。</source>
        <translation>Not saved: another program changed the size of the pictures replaced here in the picture archive, or took them out:
%1
The new pictures no longer fit; the changes made here are all still here.</translation>
    </message>
    <message>
        <source>没有保存:图片库已损坏或不是普通文件,不会写入:
%1
这里的修改都还在。</source>
        <translation>Not saved: the picture archive is damaged or not a regular file, and is not written:
%1
The changes made here are all still here.</translation>
    </message>
    <message>
        <source>保存失败!!
%1
系统没能写入图片库(磁盘已满或出错);这里的修改都还在。</source>
        <translation>Save failed!!
%1
The system could not write the picture archive (the disk is full or failing); the changes made here are all still here.</translation>
    </message>
    <message>
        <source>
编辑数据文件也没有写入。</source>
        <translation>
The edit-data file was not written either.</translation>
    </message>
    <message>
        <source>
替换的图片已写入图片库,但编辑数据文件没有写入:保存一次,两个文件就又一致了。</source>
        <translation>
The pictures replaced were written into the picture archive, but the edit-data file was not: save once more and the two files agree again.</translation>
    </message>
    <message>
        <source>
图片库也没有写入。</source>
        <translation>
The picture archive was not written either.</translation>
    </message>
    <message>
        <source>没有打开图片库,不能替换图片。</source>
        <translation>No picture archive is open: pictures cannot be replaced.</translation>
    </message>
    <message>
        <source>不能替换这张图片:图片库有损坏,或这张图片与其他数据重叠,写入会改变别的图片。</source>
        <translation>This picture cannot be replaced: the picture archive is damaged, or this picture overlaps other data, and writing it would change other pictures.</translation>
    </message>
    <message>
        <source>不能替换这张图片。</source>
        <translation>This picture cannot be replaced.</translation>
    </message>
    <message>
        <source>找不到图像文件:
%1</source>
        <translation>The image file is not there:
%1</translation>
    </message>
    <message>
        <source>没有读取图像文件的权限:
%1</source>
        <translation>You have no permission to read the image file:
%1</translation>
    </message>
    <message>
        <source>无法读取图像文件:
%1
它不是 PNG、JPEG 或 BMP 图像,已损坏,或太大。图片没有改变。</source>
        <translation>Cannot read the image file:
%1
It is not a PNG, JPEG or BMP image, it is damaged, or it is too large. The picture was not changed.</translation>
    </message>
</context>
<context>
    <name>GameFilePicker</name>
    <message>
        <source>选择%1的游戏文件夹(里面有 Grp\KAhou.N12)</source>
        <translation>Choose the game folder of the %1 (the one with Grp\KAhou.N12)</translation>
    </message>
    <message>
        <source>选择%1的编辑数据文件 KDATA000.12T</source>
        <translation>Choose the edit-data file KDATA000.12T of the %1</translation>
    </message>
    <message>
        <source>编辑数据文件 (KDATA000.12T);;所有文件 (*)</source>
        <translation>Edit-data file (KDATA000.12T);;All files (*)</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>按键说明

Ctrl+F	到筛选框:按名字、启用、种类、等级、产地、战法或列传筛选;
	↓ 或 Enter 到第一个结果,Esc 清除筛选
↑ ↓ PgUp PgDn Home End	在列表中换宝物
Ctrl+Enter	应用修改 (No.1-1保存修改)
Ctrl+Shift+Enter	增加新宝物 (No.1 增加新宝物)
Delete	删除列表中选中的宝物(列表中点右键也可以)
Ctrl+S	保存数据 (No.E 保存数据)
Ctrl+Z	撤销(先撤销编辑器中尚未应用的输入);Ctrl+Y 或 Ctrl+Shift+Z 重做
Tab、Shift+Tab	在控件间移动;方向键在一组选项中换选项
图片选择	单击预览,方向键移动,双击或 Enter 选用,Esc 取消
</source>
        <translation>Keys

Ctrl+F	to the filter: by name, On/Off, category, grade, origin, tactic or biography;
	↓ or Enter to the first result, Esc clears the filter
↑ ↓ PgUp PgDn Home End	another treasure in the list
Ctrl+Enter	apply the edits (No.1-1 Apply edits)
Ctrl+Shift+Enter	add a new treasure (No.1 Add new treasure)
Delete	remove the treasure selected in the list (also from the list's right-click menu)
Ctrl+S	save the data (No.E Save data)
Ctrl+Z	undo (typing not yet applied first); Ctrl+Y or Ctrl+Shift+Z redo
Tab, Shift+Tab	move between controls; arrow keys change the option in a group
Picture choice	click to preview, arrow keys move, double-click or Enter chooses, Esc cancels
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O	重新选择 Wine 前缀
</source>
        <translation>Ctrl+Shift+O	choose the Wine prefix again
</translation>
    </message>
    <message>
        <source>F1	本说明</source>
        <translation>F1	this help</translation>
    </message>
    <message>
        <source>图片预览	Tab 到「替换图片…」「导出图片…」,空格按下
</source>
        <translation>Picture preview	Tab to "Replace picture…" and "Export picture…", Space presses
</translation>
    </message>
</context>
<context>
    <name>LaunchWords</name>
    <message>
        <source>重试</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>

也可以直接选择游戏的编辑数据文件 KDATA000.12T,编辑器会记住它。</source>
        <translation>

You can also choose the game's edit-data file KDATA000.12T; the editor remembers it.</translation>
    </message>
    <message>
        <source>选择编辑数据文件…</source>
        <translation>Choose the edit-data file…</translation>
    </message>
    <message>
        <source>

可以选择游戏的文件夹(里面有 Grp\KAhou.N12),编辑器会记住它。</source>
        <translation>

You can choose the game's folder (the one with Grp\KAhou.N12); the editor remembers it.</translation>
    </message>
    <message>
        <source>选择游戏文件夹…</source>
        <translation>Choose the game folder…</translation>
    </message>
    <message>
        <source>不显示图片继续</source>
        <translation>Go on without pictures</translation>
    </message>
</context>
<context>
    <name>SessionPresenter</name>
    <message>
        <source>第%1号</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>等%1件</source>
        <translation> and others, %1 in all</translation>
    </message>
    <message>
        <source>(已删除)</source>
        <translation>(removed)</translation>
    </message>
    <message>
        <source>第%1号:这里是「%2」,其他程序是「%3」</source>
        <translation>No. %1: here “%2”, in the other program “%3”</translation>
    </message>
    <message>
        <source>这里和其他程序都修改了下列宝物,无法合并:
</source>
        <translation>These treasures were changed both here and by the other program; they cannot be merged:
</translation>
    </message>
    <message>
        <source>这里和其他程序都修改了文件开头的标识,无法合并。</source>
        <translation>The mark at the start of the file was changed both here and by the other program; they cannot be merged.</translation>
    </message>
    <message>
        <source>
所在的 Wine 前缀:</source>
        <translation>
In the Wine prefix: </translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序修改:
</source>
        <translation>Another program changed the edit-data file:
</translation>
    </message>
    <message>
        <source>这个文件看起来不是%1的编辑数据文件:
%2</source>
        <translation>This file does not look like an edit-data file of the %1:
%2</translation>
    </message>
    <message>
        <source>
文件是空的,或只有零字节:保存会写入一整张宝物表。</source>
        <translation>
The file is empty or holds only zero bytes: saving writes a whole treasure table.</translation>
    </message>
    <message>
        <source>
开头不是编辑数据文件的标识。</source>
        <translation>
It does not start with the mark of an edit-data file.</translation>
    </message>
    <message>
        <source>
第 %1 号记录的名字本版本无法读取,是否是%2的文件?</source>
        <translation>
The name of record %1 cannot be read in this edition; is it a file of the %2?</translation>
    </message>
    <message>
        <source>
第 %1 号记录的名字按%2读取才通顺:这看起来是%2的文件,请以%2打开。</source>
        <translation>
The name of record %1 only reads right as the %2: this looks like a file of the %2; open it as the %2.</translation>
    </message>
    <message>
        <source>(无名)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>编辑器中的新宝物「%1」尚未增加。
增加为新宝物、放弃,还是取消?</source>
        <translation>The new treasure “%1” in the editors is not added yet.
Add it as a new treasure, discard it, or cancel?</translation>
    </message>
    <message>
        <source>增加为新宝物</source>
        <translation>Add as a new treasure</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>「%1」的修改尚未应用。
应用到「%1」、放弃修改,还是取消?</source>
        <translation>The edits of “%1” are not applied yet.
Apply them to “%1”, discard them, or cancel?</translation>
    </message>
    <message>
        <source>应用到「%1」</source>
        <translation>Apply to “%1”</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard edits</translation>
    </message>
    <message>
        <source>新宝物</source>
        <translation>new treasure</translation>
    </message>
    <message>
        <source>重做会放弃「%1」尚未应用的修改。
(应用这些修改会结束可以重做的步骤。)</source>
        <translation>Redo discards the edits of “%1” not yet applied.
(Applying them would end what can be redone.)</translation>
    </message>
    <message>
        <source>放弃修改并重做</source>
        <translation>Discard the edits and redo</translation>
    </message>
    <message>
        <source>删除宝物「%1」?
它的位置会空出来,可以再增加新宝物;Ctrl+Z 可以撤销删除。</source>
        <translation>Remove the treasure “%1”?
Its slot becomes free for a new treasure; Ctrl+Z undoes the removal.</translation>
    </message>
    <message>
        <source>
编辑器中尚未应用的修改也一并放弃。</source>
        <translation>
The edits not yet applied are discarded as well.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>宝物数据已修改,尚未保存到文件。
要保存文件吗?</source>
        <translation>The treasure data has changed and is not saved to the file yet.
Save the file?</translation>
    </message>
    <message>
        <source>
(编辑器中尚未应用的修改会先应用。)</source>
        <translation>
(Edits in the editors not yet applied are applied first.)</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don't save</translation>
    </message>
    <message>
        <source>%1件宝物已应用但尚未保存的修改</source>
        <translation>applied but unsaved changes to %1 treasure(s)</translation>
    </message>
    <message>
        <source>「%1」尚未应用的修改</source>
        <translation>edits to “%1” not applied yet</translation>
    </message>
    <message>
        <source>这里还有:</source>
        <translation>Still here: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>
合并:保留这里的修改,并读入其他程序对其他宝物的修改(不保存)。</source>
        <translation>
Merge: keep the changes made here and read in the other program's changes to other treasures (without saving).</translation>
    </message>
    <message>
        <source>
重新读取:放弃这里的修改;覆盖:保存这里的修改,两边都改了的宝物以这里为准,其他程序对别的宝物的修改一并保存(其他程序的版本留作备份)。</source>
        <translation>
Read again: discard the changes made here; Overwrite: save the changes made here, this side's version where both changed a treasure, the other program's changes to other treasures saved with them (the other program's version is kept as a backup).</translation>
    </message>
    <message>
        <source>合并(保留双方的修改,不保存)</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>重新读取(放弃这里的修改)</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>覆盖(以这里为准保存)</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>
要重新读取吗?</source>
        <translation>
Read it again?</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>不读取</source>
        <translation>Don't read</translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序删除:
</source>
        <translation>Another program removed the edit-data file:
</translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序清空:
</source>
        <translation>Another program emptied the edit-data file:
</translation>
    </message>
    <message>
        <source>
现在把这里的宝物表写回文件吗?(以后保存时也会写回。)</source>
        <translation>
Write the treasure table here back into the file now? (A later save writes it back too.)</translation>
    </message>
    <message>
        <source>写回文件</source>
        <translation>Write it back</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>
覆盖:这些宝物以这里为准,其他程序对别的宝物的修改一并保存(其他程序的版本留作备份);重新读取:放弃这里的修改,读取其他程序的版本。</source>
        <translation>
Overwrite: this side's version of these treasures, the other program's changes to other treasures saved with them (the other program's version is kept as a backup); Read again: discard the changes made here and read the other program's version.</translation>
    </message>
    <message>
        <source>
仍要保存吗?</source>
        <translation>
Save anyway?</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>这个文件有 %1 个名字(硬链接):
%2
保存只把新文件放在这个名字下,其他名字仍是旧文件。要保存吗?</source>
        <translation>This file has %1 names (hard links):
%2
A save puts the new file under this name only; the other names keep the old file. Save?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>上次编辑器没有正常结束,留下了 %1 件宝物未保存的修改:
%2
要恢复这些修改吗?(恢复后可以撤销;保存后才写入文件。)</source>
        <translation>The editor did not end properly last time and left unsaved changes to %1 treasures:
%2
Restore them? (They can be undone once restored, and reach the file only when saved.)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>另一个程序正在保存编辑数据文件,等它保存完毕后再保存……
已等待 %1 秒。</source>
        <translation>Another program is saving the edit-data file; saving once it is done…
Waited %1 s.</translation>
    </message>
    <message>
        <source>新宝物到位!!</source>
        <translation>The new treasure is in place!!</translation>
    </message>
    <message>
        <source>
「%1」没有启用,游戏会跳过它:在「启用」中选「启用」后再应用即可。</source>
        <translation>
“%1” is Off, so the game skips it: choose “On” in the selector beside “On”, then apply.</translation>
    </message>
    <message>
        <source>保存完成!!</source>
        <translation>Saved!!</translation>
    </message>
    <message>
        <source>
已合并另一程序对%1件宝物的修改:%2</source>
        <translation>
Merged another program's changes to %1 treasure(s): %2</translation>
    </message>
    <message>
        <source>
其他程序的版本留作备份:
</source>
        <translation>
The other program's version is kept as a backup:
</translation>
    </message>
    <message>
        <source>
较早的备份没能全部依次保留(详见详细信息)。</source>
        <translation>
Not every older backup could be moved on in turn (see the details).</translation>
    </message>
    <message>
        <source>已合并另一程序对%1件宝物的修改:%2
这里的修改尚未保存。</source>
        <translation>Merged another program's changes to %1 treasure(s): %2
The changes made here are not saved yet.</translation>
    </message>
    <message>
        <source>其他程序刚刚又修改了编辑数据文件,没有合并。</source>
        <translation>Another program has just changed the edit-data file again; nothing was merged.</translation>
    </message>
    <message>
        <source>编辑数据文件已重新读取,这次修改没有存入,请重新输入。</source>
        <translation>The edit-data file was read again; this edit was not stored. Please enter it again.</translation>
    </message>
    <message>
        <source>
保存前会再次询问。</source>
        <translation>
You will be asked again before saving.</translation>
    </message>
    <message>
        <source>替换的图片尚未保存到图片库。
要保存文件吗?</source>
        <translation>The pictures replaced are not yet saved into the picture archive.
Save the files?</translation>
    </message>
    <message numerus="yes">
        <source>
(替换的%n张图片也会保存到图片库。)</source>
        <translation>
            <numerusform>
(The %n picture replaced is saved into the picture archive too.)</numerusform>
            <numerusform>
(The %n pictures replaced are saved into the picture archive too.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>替换后尚未保存的%n张图片</source>
        <translation>
            <numerusform>%n picture replaced and not saved</numerusform>
            <numerusform>%n pictures replaced and not saved</numerusform>
        </translation>
    </message>
    <message>
        <source>图片库已被其他程序修改:
%1
它也改了这里替换的图片:%2号。
覆盖:这些图片以这里为准,其他程序对别的图片的修改保留(其他程序的版本留作备份)。</source>
        <translation>Another program changed the picture archive:
%1
It also changed pictures replaced here: number %2.
Overwrite: these pictures as they are here; the other program's changes to other pictures are kept (its version is kept as the backup).</translation>
    </message>
    <message numerus="yes">
        <source>
替换的%n张图片已写入图片库。</source>
        <translation>
            <numerusform>
The %n picture replaced was written into the picture archive.</numerusform>
            <numerusform>
The %n pictures replaced were written into the picture archive.</numerusform>
        </translation>
    </message>
    <message>
        <source>
其他程序对别的图片的修改已保留。</source>
        <translation>
Another program's changes to other pictures were kept.</translation>
    </message>
    <message>
        <source>
其他程序的图片库留作备份:
</source>
        <translation>
The other program's picture archive is kept as the backup:
</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EditionCaption</name>
    <message>
        <source>日文版</source>
        <translation>Japanese edition</translation>
    </message>
    <message>
        <source>中文版</source>
        <translation>Chinese edition</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EditionDialog</name>
    <message>
        <source>选择游戏语言版本</source>
        <translation>Choose the game's edition</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EnabledCaption</name>
    <message>
        <source>启用</source>
        <translation>On</translation>
    </message>
    <message>
        <source>未启用</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>treasure::ui::MainWindow</name>
    <message>
        <source>没有图片库
不显示图片</source>
        <translation>No picture archive
no pictures shown</translation>
    </message>
    <message>
        <source>没有指定也没有找到图片库 KAhou.N12。列表、编辑和保存照常。</source>
        <translation>No picture archive KAhou.N12 was given or found. The list, editing and saving work as usual.</translation>
    </message>
    <message>
        <source>选择宝物图片</source>
        <translation>Choose the treasure's picture</translation>
    </message>
    <message>
        <source>选择宝物图片:游戏图片库中的每一张都可选用</source>
        <translation>Choose the treasure's picture: any picture of the game's archive can be used</translation>
    </message>
    <message>
        <source>删除宝物</source>
        <translation>Remove treasure</translation>
    </message>
    <message>
        <source>重新选择 Wine 前缀</source>
        <translation>Choose the Wine prefix again</translation>
    </message>
    <message>
        <source>No.1 增加新宝物</source>
        <translation>No.1 Add new treasure</translation>
    </message>
    <message>
        <source>No.1-1保存修改</source>
        <translation>No.1-1 Apply edits</translation>
    </message>
    <message>
        <source>No.E 保存数据</source>
        <translation>No.E Save data</translation>
    </message>
    <message>
        <source>以编辑器中的内容增加一件新宝物</source>
        <translation>Add a new treasure with what the editors hold</translation>
    </message>
    <message>
        <source>把编辑器中的修改存入列表中选中的宝物</source>
        <translation>Apply the edits to the treasure selected in the list</translation>
    </message>
    <message>
        <source>无法读取图片库:
%1
列表、编辑和保存照常。</source>
        <translation>The picture archive cannot be read:
%1
Listing, editing and saving work as usual.</translation>
    </message>
    <message>
        <source>按键说明</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>按键说明 (F1) 与窗口语言</source>
        <translation>Keys (F1) and the window's language</translation>
    </message>
    <message>
        <source>按键说明与窗口语言</source>
        <translation>Keys and language</translation>
    </message>
    <message>
        <source>窗口语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>把宝物数据写入文件,替换的图片写入图片库 (Ctrl+S)
撤销 Ctrl+Z,重做 Ctrl+Y</source>
        <translation>Write the treasures into the file, and the pictures replaced into the picture archive (Ctrl+S)
Undo Ctrl+Z, redo Ctrl+Y</translation>
    </message>
    <message>
        <source>选择替换图 %1 的图像</source>
        <translation>Choose an image to replace picture %1</translation>
    </message>
    <message>
        <source>图像 (*.png *.jpg *.jpeg *.bmp);;所有文件 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp);;All files (*)</translation>
    </message>
    <message>
        <source>替换图片 %1</source>
        <translation>Replace picture %1</translation>
    </message>
    <message>
        <source>把图 %1 存为 PNG 文件</source>
        <translation>Save picture %1 as a PNG file</translation>
    </message>
    <message>
        <source>PNG 图像 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>没能写入 PNG 文件:
%1</source>
        <translation>Could not write the PNG file:
%1</translation>
    </message>
</context>
<context>
    <name>treasure::ui::MessageBoxMessages</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>停止等待</source>
        <translation>Stop waiting</translation>
    </message>
    <message>
        <source>宝物编辑器</source>
        <translation>Treasure Editor</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PictureChooser</name>
    <message>
        <source>隐</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>游戏图片库中的图片</source>
        <translation>Pictures of the game's archive</translation>
    </message>
    <message>
        <source>关闭图片选择</source>
        <translation>Close the picture choice</translation>
    </message>
    <message>
        <source>关闭图片选择,宝物的图片不变 (Esc)</source>
        <translation>Close the picture choice; the treasure keeps its picture (Esc)</translation>
    </message>
    <message>
        <source>选择宝物图片</source>
        <translation>Choose the treasure's picture</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PicturePreview</name>
    <message>
        <source>单击收起预览,双击选用</source>
        <translation>Click to close the preview, double-click to choose</translation>
    </message>
    <message>
        <source>放大的图片</source>
        <translation>The picture enlarged</translation>
    </message>
    <message>
        <source>图 %1  双击或 Enter 选用,Esc 取消</source>
        <translation>Picture %1  double-click or Enter chooses, Esc cancels</translation>
    </message>
    <message>
        <source>替换图片…</source>
        <translation>Replace picture…</translation>
    </message>
    <message>
        <source>用一张图像(PNG、JPEG、BMP)替换这张图片;保存时写入图片库</source>
        <translation>Replace this picture with an image (PNG, JPEG, BMP); saving writes it into the picture archive</translation>
    </message>
    <message>
        <source>导出图片…</source>
        <translation>Export picture…</translation>
    </message>
    <message>
        <source>把这张图片存为 PNG 文件</source>
        <translation>Save this picture as a PNG file</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PrefixCaption</name>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PrefixDialog</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>选择游戏</source>
        <translation>Choose the game</translation>
    </message>
    <message>
        <source>有几个 Wine 前缀装有这个游戏。请选择要编辑的一个。
下次启动时会直接打开这里选的前缀;要重新选择,在编辑器窗口按 %1,或者用 --choose-prefix 启动编辑器。</source>
        <translation>Several Wine prefixes hold this game. Choose the one to edit.
The next start opens the prefix chosen here; to choose again, press %1 in the editor's window or start the editor with --choose-prefix.</translation>
    </message>
    <message>
        <source>启动器与游戏</source>
        <translation>Launcher and game</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Wine 前缀</source>
        <translation>Wine prefix</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>装有这个游戏的 Wine 前缀</source>
        <translation>Wine prefixes that hold the game</translation>
    </message>
</context>
<context>
    <name>treasure::ui::ReplacePictureDialog</name>
    <message>
        <source>替换图片 %1</source>
        <translation>Replace picture %1</translation>
    </message>
    <message>
        <source>现在的图片</source>
        <translation>Picture now</translation>
    </message>
    <message>
        <source>新的图片</source>
        <translation>New picture</translation>
    </message>
    <message>
        <source>图像与图片一样大(%1×%2 像素),逐像素采用。</source>
        <translation>The image is as large as the picture (%1×%2 pixels) and is taken pixel for pixel.</translation>
    </message>
    <message>
        <source>图像 %1×%2 像素,图片 %3×%4 像素。</source>
        <translation>Image %1×%2 pixels, picture %3×%4 pixels.</translation>
    </message>
    <message>
        <source>缩放:完整显示图像,按比例居中</source>
        <translation>Fit: the whole image, in proportion, centred</translation>
    </message>
    <message>
        <source>裁剪:按比例填满图片,切去多出的部分</source>
        <translation>Crop: fill the picture in proportion, cutting off what is left over</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>treasure::ui::ThumbnailModel</name>
    <message>
        <source>没有宝物使用</source>
        <translation>used by no treasure</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>等%1件</source>
        <translation> and others, %1 in all</translation>
    </message>
    <message>
        <source>用于 %1</source>
        <translation>used by %1</translation>
    </message>
    <message>
        <source>双击可确定</source>
        <translation>Double-click to choose</translation>
    </message>
    <message>
        <source>图 %1:%2</source>
        <translation>Picture %1: %2</translation>
    </message>
    <message>
        <source>图 %1:没有图片</source>
        <translation>Picture %1: no picture</translation>
    </message>
</context>
<context>
    <name>treasure::ui::TreasureEditors</name>
    <message>
        <source>名：</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>產地</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>戰法</source>
        <translation>Tactic</translation>
    </message>
    <message>
        <source>列传：</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>On</translation>
    </message>
    <message>
        <source>保存为:「%1」</source>
        <translation>Stored as: “%1”</translation>
    </message>
    <message>
        <source>
超出部分保存时会被截掉</source>
        <translation>
What does not fit is cut off when saved</translation>
    </message>
</context>
<context>
    <name>treasure::ui::TreasureListModel</name>
    <message>
        <source>启用</source>
        <translation>On</translation>
    </message>
    <message>
        <source>名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>產地</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>戰法</source>
        <translation>Tactic</translation>
    </message>
</context>
<context>
    <name>treasure::ui::TreasureListPanel</name>
    <message>
        <source>筛选宝物 (Ctrl+F):名字、种类、列传…</source>
        <translation>Filter treasures (Ctrl+F): name, category, biography…</translation>
    </message>
    <message>
        <source>只列出名字、启用、种类、等级、产地、战法或列传含有这段文字的宝物。
Ctrl+F 到这里,↓ 或 Enter 到第一个结果,Esc 清除。</source>
        <translation>Lists only the treasures whose name, On/Off, category, grade, origin, tactic or biography holds this text.
Ctrl+F comes here, ↓ or Enter goes to the first result, Esc clears it.</translation>
    </message>
    <message>
        <source>筛选没有列出编辑器中的「%1」</source>
        <translation>The filter does not list “%1”, which the editors show</translation>
    </message>
    <message>
        <source>没有宝物含有「%1」</source>
        <translation>No treasure holds “%1”</translation>
    </message>
    <message>
        <source>宝物列表</source>
        <translation>Treasure list</translation>
    </message>
    <message>
        <source>筛选宝物</source>
        <translation>Filter treasures</translation>
    </message>
</context>
</TS>