<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>EditPrompts</name>
    <message>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>「%1」(输入的是「%2」)</source>
        <translation>「%1」(入力は「%2」)</translation>
    </message>
    <message>
        <source>名：</source>
        <translation>名：</translation>
    </message>
    <message>
        <source>列传：</source>
        <translation>列伝：</translation>
    </message>
    <message>
        <source>下列字符游戏里无法保存,请修改后再试!
</source>
        <translation>次の文字はゲームに保存できません。修正してからやり直してください。
</translation>
    </message>
    <message>
        <source>请输入名字!</source>
        <translation>名前を入力してください!</translation>
    </message>
    <message>
        <source>宝物库已满,大哥大姐慢请吧!!!!</source>
        <translation>宝物庫はいっぱいです。あしからず!!!!</translation>
    </message>
    <message>
        <source>
要腾出位置:在列表中选中一件宝物,按 Delete 删除它(也可在列表中点右键),再增加新宝物。</source>
        <translation>
空きを作るには:一覧で宝物を選んで Delete で削除し(一覧の右クリックでも可)、それから新しい宝物を追加してください。</translation>
    </message>
    <message>
        <source>第%1号图片无法选用,请重新选择图片!</source>
        <translation>%1番の画像は使えません。画像を選び直してください。</translation>
    </message>
    <message>
        <source>数值%1超出范围,请重新选择!</source>
        <translation>値%1は範囲外です。選び直してください。</translation>
    </message>
    <message>
        <source>超出部分会被截掉,将存为:
「</source>
        <translation>欄に収まらない部分は切り捨てられ、次のように保存されます:
「</translation>
    </message>
    <message>
        <source>」
要截短后增加吗?</source>
        <translation>」
切り詰めて追加しますか?</translation>
    </message>
    <message>
        <source>」
要截短后应用吗?</source>
        <translation>」
切り詰めて反映しますか?</translation>
    </message>
    <message>
        <source>截短并增加</source>
        <translation>切り詰めて追加</translation>
    </message>
    <message>
        <source>截短并应用</source>
        <translation>切り詰めて反映</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>没有保存:编辑数据文件正被另一个程序使用,等待已停止。
等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。</source>
        <translation>保存していません:編集データファイルは他のプログラムが使用中で、待つのをやめました。
そのプログラムの保存が終わってから(または閉じてから)もう一度保存してください。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件一直被另一个程序占用。
关闭正在使用这个文件的程序(比如游戏)后,再保存一次;这里的修改都还在。</source>
        <translation>保存していません:編集データファイルを他のプログラムが使い続けています。
このファイルを使っているプログラム(ゲームなど)を閉じてから、もう一度保存してください。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:不允许写入这个文件或它所在的文件夹:
%1
请去掉文件的只读标记或给自己写入权限,或把游戏的 EDIT 文件夹复制到可写的地方;这里的修改都还在。</source>
        <translation>保存していません:このファイルまたはそのフォルダーには書き込めません:
%1
ファイルの読み取り専用の印を外すか書き込み権限を与えるか、ゲームの EDIT フォルダーを書き込める場所にコピーしてください。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件所在的文件夹不存在了:
%1
这里的修改都还在。</source>
        <translation>保存していません:編集データファイルのフォルダーがなくなりました:
%1
ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件已被其他程序修改:
%1
这里的修改都还在。</source>
        <translation>保存していません:編集データファイルが他のプログラムに変更されました:
%1
ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:
%1
不能写入(文件启动时没能读取、不是普通文件,或备份的名字被文件夹占用)。这里的修改都还在。</source>
        <translation>保存していません:
%1
に書き込めません(起動時に読めなかった、通常のファイルではない、またはバックアップの名前をフォルダーがふさいでいる)。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>保存失败!!
%1
系统没能写入(磁盘已满或出错);这里的修改都还在。</source>
        <translation>保存に失敗しました!!
%1
システムが書き込めませんでした(ディスクがいっぱいか故障)。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
文件或它所在的文件夹不存在。</source>
        <translation>編集データファイルを読めません:
%1
ファイルまたはそのフォルダーがありません。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
没有读取它的权限。</source>
        <translation>編集データファイルを読めません:
%1
読み取る権限がありません。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它不是可以读取的文件(文件夹、管道或设备),或已损坏。</source>
        <translation>編集データファイルを読めません:
%1
読めるファイルではない(フォルダー、パイプまたはデバイス)か、壊れています。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1</source>
        <translation>編集データファイルを読めません:
%1</translation>
    </message>
    <message>
        <source>码表文件缺失或不完整,无法继续:%1
请重新安装编辑器,让码表文件回到程序旁边。</source>
        <translation>コード表ファイルがないか不完全なため、続けられません:%1
エディタを入れ直して、コード表ファイルをプログラムの隣に戻してください。</translation>
    </message>
    <message>
        <source>--prefix 只用于 Wine 前缀;在 Windows 上游戏由注册表找到。</source>
        <translation>--prefix は Wine プレフィックス専用です。Windows ではゲームはレジストリから見つけます。</translation>
    </message>
    <message>
        <source>找不到游戏:没有一个 Wine 前缀装有%1(安装注册表项或 KDATA000.12T)。查找过:
%2
可以用 --prefix DIR 指定前缀,或者直接打开文件:treasure-editor --edition ja|zh KDATA000.12T [KAhou.N12]</source>
        <translation>ゲームが見つかりません:%1(インストールのレジストリ項目か KDATA000.12T)が入った Wine プレフィックスがありません。探した場所:
%2
--prefix DIR でプレフィックスを指定するか、ファイルを直接開いてください:treasure-editor --edition ja|zh KDATA000.12T [KAhou.N12]</translation>
    </message>
    <message>
        <source>找不到游戏的文档文件夹(编辑数据文件在它下面)。
%1</source>
        <translation>ゲームのドキュメントフォルダーが見つかりません(編集データファイルはその下にあります)。
%1</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它或它所在的文件夹不存在。请检查路径:这里给出的文件不会被新建。</source>
        <translation>編集データファイルを読めません:
%1
ファイルまたはそのフォルダーがありません。パスを確かめてください:ここで指定したファイルが新しく作られることはありません。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
请给自己读取它及其上层文件夹的权限,或把游戏的EDIT文件夹复制到可读的地方,再打开副本。</source>
        <translation>編集データファイルを読めません:
%1
ファイルとその上のフォルダーに読み取り権限を与えるか、ゲームの EDIT フォルダーを読める場所にコピーして、そのコピーを開いてください。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它不是文件(是文件夹、管道或设备),或不是编辑数据文件。请给出游戏的KDATA000.12T。</source>
        <translation>編集データファイルを読めません:
%1
ファイルではない(フォルダー、パイプまたはデバイス)か、編集データファイルではありません。ゲームの KDATA000.12T を指定してください。</translation>
    </message>
    <message>
        <source>打开CG文件错误!!请确认你是否是在革新游戏目录下运行!!</source>
        <translation>画像ファイルを開けません!!ゲームのフォルダーで実行しているか確かめてください!!</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
另一个程序(比如游戏)正占用着它。</source>
        <translation>編集データファイルを読めません:
%1
別のプログラム(ゲームなど)が使用中です。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
另一个程序(比如游戏)正占用着它。请关闭游戏,然后重试。</source>
        <translation>編集データファイルを読めません:
%1
別のプログラム(ゲームなど)が使用中です。ゲームを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>没有保存:图片库正被另一个程序使用,等待已停止。
等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。</source>
        <translation>保存していません:画像アーカイブを他のプログラムが使っているため、待つのをやめました。
そのプログラムが保存を終えてから(または閉じてから)、もう一度保存してください。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:图片库一直被另一个程序占用。
关闭正在使用它的程序(比如游戏)后,再保存一次;这里的修改都还在。</source>
        <translation>保存していません:画像アーカイブを他のプログラムが使い続けています。
それを使っているプログラム(ゲームなど)を閉じてから、もう一度保存してください。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:不允许写入图片库或它所在的文件夹:
%1
请去掉文件的只读标记或给自己写入权限;这里的修改都还在。</source>
        <translation>保存していません:画像アーカイブまたはそのフォルダーには書き込めません:
%1
ファイルの読み取り専用の印を外すか、書き込み権限を与えてください。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:图片库不在了:
%1
这里的修改都还在。</source>
        <translation>保存していません:画像アーカイブがなくなりました:
%1
ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:其他程序改变了图片库中这里替换的图片的大小,或删去了它们:
%1
新的图片已放不进去;这里的修改都还在。</source>
        <translation>保存していません:ここで差し替えた画像の大きさを他のプログラムが画像アーカイブの中で変えたか、画像を取り除きました:
%1
新しい画像はもう入りません。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>没有保存:图片库已损坏或不是普通文件,不会写入:
%1
这里的修改都还在。</source>
        <translation>保存していません:画像アーカイブが壊れているか通常のファイルではないため、書き込みません:
%1
ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>保存失败!!
%1
系统没能写入图片库(磁盘已满或出错);这里的修改都还在。</source>
        <translation>保存に失敗しました!!
%1
システムが画像アーカイブに書き込めませんでした(ディスクがいっぱいか故障)。ここでの変更はすべて残っています。</translation>
    </message>
    <message>
        <source>
编辑数据文件也没有写入。</source>
        <translation>
編集データファイルも書き込んでいません。</translation>
    </message>
    <message>
        <source>
替换的图片已写入图片库,但编辑数据文件没有写入:保存一次,两个文件就又一致了。</source>
        <translation>
差し替えた画像は画像アーカイブに書き込みましたが、編集データファイルは書き込んでいません。もう一度保存すれば二つのファイルはまたそろいます。</translation>
    </message>
    <message>
        <source>
图片库也没有写入。</source>
        <translation>
画像アーカイブも書き込んでいません。</translation>
    </message>
    <message>
        <source>没有打开图片库,不能替换图片。</source>
        <translation>画像アーカイブを開いていないため、画像を差し替えられません。</translation>
    </message>
    <message>
        <source>不能替换这张图片:图片库有损坏,或这张图片与其他数据重叠,写入会改变别的图片。</source>
        <translation>この画像は差し替えられません:画像アーカイブが壊れているか、この画像がほかのデータと重なっていて、書き込むとほかの画像が変わってしまいます。</translation>
    </message>
    <message>
        <source>不能替换这张图片。</source>
        <translation>この画像は差し替えられません。</translation>
    </message>
    <message>
        <source>找不到图像文件:
%1</source>
        <translation>画像ファイルが見つかりません:
%1</translation>
    </message>
    <message>
        <source>没有读取图像文件的权限:
%1</source>
        <translation>画像ファイルを読む権限がありません:
%1</translation>
    </message>
    <message>
        <source>无法读取图像文件:
%1
它不是 PNG、JPEG 或 BMP 图像,已损坏,或太大。图片没有改变。</source>
        <translation>画像ファイルを読めません:
%1
PNG、JPEG、BMP の画像でないか、壊れているか、大きすぎます。画像は変わっていません。</translation>
    </message>
</context>
<context>
    <name>GameFilePicker</name>
    <message>
        <source>选择%1的游戏文件夹(里面有 Grp\KAhou.N12)</source>
        <translation>%1のゲームフォルダーを選ぶ(Grp\KAhou.N12 があるフォルダー)</translation>
    </message>
    <message>
        <source>选择%1的编辑数据文件 KDATA000.12T</source>
        <translation>%1の編集データファイル KDATA000.12T を選ぶ</translation>
    </message>
    <message>
        <source>编辑数据文件 (KDATA000.12T);;所有文件 (*)</source>
        <translation>編集データファイル (KDATA000.12T);;すべてのファイル (*)</translation>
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
        <translation>キー操作

Ctrl+F	絞り込み欄へ:名前・有効・種類・等級・産地・戦法・列伝で絞り込み;
	↓ か Enter で最初の結果へ、Esc で絞り込みを解除
↑ ↓ PgUp PgDn Home End	一覧で宝物を切り替え
Ctrl+Enter	変更を反映 (No.1-1 変更を保存)
Ctrl+Shift+Enter	新しい宝物を追加 (No.1 新しい宝物を追加)
Delete	一覧で選んだ宝物を削除(一覧の右クリックでも可)
Ctrl+S	データを保存 (No.E データ保存)
Ctrl+Z	元に戻す(まだ反映していない入力から);Ctrl+Y か Ctrl+Shift+Z でやり直し
Tab・Shift+Tab	コントロール間を移動;矢印キーで選択肢を切り替え
画像選択	クリックで拡大表示、矢印キーで移動、ダブルクリックか Enter で決定、Esc で取消
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O	重新选择 Wine 前缀
</source>
        <translation>Ctrl+Shift+O	Wine プレフィックスを選び直す
</translation>
    </message>
    <message>
        <source>F1	本说明</source>
        <translation>F1	この説明</translation>
    </message>
    <message>
        <source>图片预览	Tab 到「替换图片…」「导出图片…」,空格按下
</source>
        <translation>画像のプレビュー	Tab で「画像を差し替え…」「画像を書き出し…」へ、スペースで押す
</translation>
    </message>
</context>
<context>
    <name>LaunchWords</name>
    <message>
        <source>重试</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>

也可以直接选择游戏的编辑数据文件 KDATA000.12T,编辑器会记住它。</source>
        <translation>

ゲームの編集データファイル KDATA000.12T を直接選ぶこともできます。エディターはそれを覚えておきます。</translation>
    </message>
    <message>
        <source>选择编辑数据文件…</source>
        <translation>編集データファイルを選ぶ…</translation>
    </message>
    <message>
        <source>

可以选择游戏的文件夹(里面有 Grp\KAhou.N12),编辑器会记住它。</source>
        <translation>

ゲームのフォルダー(Grp\KAhou.N12 があるフォルダー)を選べます。エディターはそれを覚えておきます。</translation>
    </message>
    <message>
        <source>选择游戏文件夹…</source>
        <translation>ゲームフォルダーを選ぶ…</translation>
    </message>
    <message>
        <source>不显示图片继续</source>
        <translation>画像なしで続ける</translation>
    </message>
</context>
<context>
    <name>SessionPresenter</name>
    <message>
        <source>第%1号</source>
        <translation>%1番</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>等%1件</source>
        <translation>など%1件</translation>
    </message>
    <message>
        <source>(已删除)</source>
        <translation>(削除済み)</translation>
    </message>
    <message>
        <source>第%1号:这里是「%2」,其他程序是「%3」</source>
        <translation>第%1号:ここでは「%2」、他のプログラムでは「%3」</translation>
    </message>
    <message>
        <source>这里和其他程序都修改了下列宝物,无法合并:
</source>
        <translation>次の宝物はここと他のプログラムの両方で変更されているため、統合できません:
</translation>
    </message>
    <message>
        <source>这里和其他程序都修改了文件开头的标识,无法合并。</source>
        <translation>ここと他のプログラムの両方でファイル先頭の識別子が変更されています。統合できません。</translation>
    </message>
    <message>
        <source>
所在的 Wine 前缀:</source>
        <translation>
Wine プレフィックス:</translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序修改:
</source>
        <translation>編集データファイルが他のプログラムに変更されました:
</translation>
    </message>
    <message>
        <source>这个文件看起来不是%1的编辑数据文件:
%2</source>
        <translation>このファイルは%1の編集データファイルではないようです:
%2</translation>
    </message>
    <message>
        <source>
文件是空的,或只有零字节:保存会写入一整张宝物表。</source>
        <translation>
ファイルが空か、ゼロのバイトだけです:保存すると宝物表全体が書き込まれます。</translation>
    </message>
    <message>
        <source>
开头不是编辑数据文件的标识。</source>
        <translation>
先頭が編集データファイルの識別子ではありません。</translation>
    </message>
    <message>
        <source>
第 %1 号记录的名字本版本无法读取,是否是%2的文件?</source>
        <translation>
%1番の記録の名前はこの版では読めません。%2のファイルではありませんか?</translation>
    </message>
    <message>
        <source>
第 %1 号记录的名字按%2读取才通顺:这看起来是%2的文件,请以%2打开。</source>
        <translation>
%1番の記録の名前は%2として読むと意味が通ります:%2のファイルのようです。%2として開いてください。</translation>
    </message>
    <message>
        <source>(无名)</source>
        <translation>(名前なし)</translation>
    </message>
    <message>
        <source>编辑器中的新宝物「%1」尚未增加。
增加为新宝物、放弃,还是取消?</source>
        <translation>エディタの新しい宝物「%1」はまだ追加されていません。
新しい宝物として追加しますか、破棄しますか、それとも取り消しますか?</translation>
    </message>
    <message>
        <source>增加为新宝物</source>
        <translation>新しい宝物として追加</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>「%1」的修改尚未应用。
应用到「%1」、放弃修改,还是取消?</source>
        <translation>「%1」の変更はまだ反映されていません。
「%1」に反映しますか、変更を破棄しますか、それとも取り消しますか?</translation>
    </message>
    <message>
        <source>应用到「%1」</source>
        <translation>「%1」に反映</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>新宝物</source>
        <translation>新しい宝物</translation>
    </message>
    <message>
        <source>重做会放弃「%1」尚未应用的修改。
(应用这些修改会结束可以重做的步骤。)</source>
        <translation>やり直すと「%1」のまだ反映していない変更は破棄されます。
(反映すると、やり直せる手順がなくなります。)</translation>
    </message>
    <message>
        <source>放弃修改并重做</source>
        <translation>変更を破棄してやり直す</translation>
    </message>
    <message>
        <source>删除宝物「%1」?
它的位置会空出来,可以再增加新宝物;Ctrl+Z 可以撤销删除。</source>
        <translation>宝物「%1」を削除しますか?
その枠は空き、新しい宝物を追加できます。Ctrl+Z で削除を元に戻せます。</translation>
    </message>
    <message>
        <source>
编辑器中尚未应用的修改也一并放弃。</source>
        <translation>
編集欄のまだ反映していない変更も破棄されます。</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>宝物数据已修改,尚未保存到文件。
要保存文件吗?</source>
        <translation>宝物データが変更され、まだファイルに保存されていません。
ファイルを保存しますか?</translation>
    </message>
    <message>
        <source>
(编辑器中尚未应用的修改会先应用。)</source>
        <translation>
(エディタでまだ反映していない変更は先に反映されます。)</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>%1件宝物已应用但尚未保存的修改</source>
        <translation>反映済みでまだ保存していない%1件の宝物の変更</translation>
    </message>
    <message>
        <source>「%1」尚未应用的修改</source>
        <translation>「%1」のまだ反映していない変更</translation>
    </message>
    <message>
        <source>这里还有:</source>
        <translation>ここにはまだ:</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>。</source>
        <translation>。</translation>
    </message>
    <message>
        <source>
合并:保留这里的修改,并读入其他程序对其他宝物的修改(不保存)。</source>
        <translation>
統合:ここでの変更を残し、他のプログラムによる他の宝物の変更を読み込みます(保存はしません)。</translation>
    </message>
    <message>
        <source>
重新读取:放弃这里的修改;覆盖:保存这里的修改,两边都改了的宝物以这里为准,其他程序对别的宝物的修改一并保存(其他程序的版本留作备份)。</source>
        <translation>
読み直す:ここでの変更を破棄;上書き:ここでの変更を保存。両方で変更した宝物はここの版で、他のプログラムによる別の宝物の変更も一緒に保存します(他のプログラムの版はバックアップとして残ります)。</translation>
    </message>
    <message>
        <source>合并(保留双方的修改,不保存)</source>
        <translation>統合(双方の変更を残す、保存しない)</translation>
    </message>
    <message>
        <source>重新读取(放弃这里的修改)</source>
        <translation>読み直す(ここでの変更を破棄)</translation>
    </message>
    <message>
        <source>覆盖(以这里为准保存)</source>
        <translation>上書き(ここの版で保存)</translation>
    </message>
    <message>
        <source>
要重新读取吗?</source>
        <translation>
読み直しますか?</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>読み直す</translation>
    </message>
    <message>
        <source>不读取</source>
        <translation>読み直さない</translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序删除:
</source>
        <translation>編集データファイルが他のプログラムに削除されました:
</translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序清空:
</source>
        <translation>編集データファイルが他のプログラムに空にされました:
</translation>
    </message>
    <message>
        <source>
现在把这里的宝物表写回文件吗?(以后保存时也会写回。)</source>
        <translation>
ここの宝物表を今ファイルに書き戻しますか?(後で保存しても書き戻されます。)</translation>
    </message>
    <message>
        <source>写回文件</source>
        <translation>書き戻す</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>
覆盖:这些宝物以这里为准,其他程序对别的宝物的修改一并保存(其他程序的版本留作备份);重新读取:放弃这里的修改,读取其他程序的版本。</source>
        <translation>
上書き:これらの宝物はここの版で、他のプログラムによる別の宝物の変更も一緒に保存(他のプログラムの版はバックアップとして残ります);読み直す:ここでの変更を破棄し、他のプログラムの版を読みます。</translation>
    </message>
    <message>
        <source>
仍要保存吗?</source>
        <translation>
それでも保存しますか?</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>それでも保存</translation>
    </message>
    <message>
        <source>这个文件有 %1 个名字(硬链接):
%2
保存只把新文件放在这个名字下,其他名字仍是旧文件。要保存吗?</source>
        <translation>このファイルには %1 個の名前(ハードリンク)があります:
%2
保存で新しいファイルになるのはこの名前だけで、ほかの名前は古いファイルのままです。保存しますか?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>上次编辑器没有正常结束,留下了 %1 件宝物未保存的修改:
%2
要恢复这些修改吗?(恢复后可以撤销;保存后才写入文件。)</source>
        <translation>前回エディタが正常に終了せず、%1 件の宝物に保存していない変更が残っています:
%2
これらの変更を戻しますか?(戻した後も元に戻せます。ファイルに書かれるのは保存したときです。)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>另一个程序正在保存编辑数据文件,等它保存完毕后再保存……
已等待 %1 秒。</source>
        <translation>他のプログラムが編集データファイルを保存中です。終わってから保存します……
%1 秒待っています。</translation>
    </message>
    <message>
        <source>新宝物到位!!</source>
        <translation>新しい宝物を追加しました!!</translation>
    </message>
    <message>
        <source>
「%1」没有启用,游戏会跳过它:在「启用」中选「启用」后再应用即可。</source>
        <translation>
「%1」は有効になっていないため、ゲームでは使われません:「有効」で「有効」を選んでから反映してください。</translation>
    </message>
    <message>
        <source>保存完成!!</source>
        <translation>保存しました!!</translation>
    </message>
    <message>
        <source>
已合并另一程序对%1件宝物的修改:%2</source>
        <translation>
他のプログラムによる%1件の宝物の変更を統合しました:%2</translation>
    </message>
    <message>
        <source>
其他程序的版本留作备份:
</source>
        <translation>
他のプログラムの版はバックアップとして残しました:
</translation>
    </message>
    <message>
        <source>
较早的备份没能全部依次保留(详见详细信息)。</source>
        <translation>
古いバックアップをすべて順に残すことはできませんでした(詳細を参照)。</translation>
    </message>
    <message>
        <source>已合并另一程序对%1件宝物的修改:%2
这里的修改尚未保存。</source>
        <translation>他のプログラムによる%1件の宝物の変更を統合しました:%2
ここでの変更はまだ保存されていません。</translation>
    </message>
    <message>
        <source>其他程序刚刚又修改了编辑数据文件,没有合并。</source>
        <translation>他のプログラムが編集データファイルをまた変更したため、統合しませんでした。</translation>
    </message>
    <message>
        <source>编辑数据文件已重新读取,这次修改没有存入,请重新输入。</source>
        <translation>編集データファイルを読み直したため、今回の変更は反映されていません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>
保存前会再次询问。</source>
        <translation>
保存の前にもう一度確認します。</translation>
    </message>
    <message>
        <source>替换的图片尚未保存到图片库。
要保存文件吗?</source>
        <translation>差し替えた画像はまだ画像アーカイブに保存されていません。
ファイルを保存しますか?</translation>
    </message>
    <message numerus="yes">
        <source>
(替换的%n张图片也会保存到图片库。)</source>
        <translation>
            <numerusform>
(差し替えた %n 枚の画像も画像アーカイブに保存されます。)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>替换后尚未保存的%n张图片</source>
        <translation>
            <numerusform>差し替えてまだ保存していない %n 枚の画像</numerusform>
        </translation>
    </message>
    <message>
        <source>图片库已被其他程序修改:
%1
它也改了这里替换的图片:%2号。
覆盖:这些图片以这里为准,其他程序对别的图片的修改保留(其他程序的版本留作备份)。</source>
        <translation>画像アーカイブが他のプログラムに変更されました:
%1
ここで差し替えた画像も変えています:%2 番。
上書き:これらの画像はここのものを保存し、他のプログラムによるほかの画像の変更は残します(他のプログラムの版はバックアップとして残ります)。</translation>
    </message>
    <message numerus="yes">
        <source>
替换的%n张图片已写入图片库。</source>
        <translation>
            <numerusform>
差し替えた %n 枚の画像を画像アーカイブに書き込みました。</numerusform>
        </translation>
    </message>
    <message>
        <source>
其他程序对别的图片的修改已保留。</source>
        <translation>
他のプログラムによるほかの画像の変更は残しました。</translation>
    </message>
    <message>
        <source>
其他程序的图片库留作备份:
</source>
        <translation>
他のプログラムの画像アーカイブはバックアップとして残しました:
</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EditionCaption</name>
    <message>
        <source>日文版</source>
        <translation>日本語版</translation>
    </message>
    <message>
        <source>中文版</source>
        <translation>中国語版</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EditionDialog</name>
    <message>
        <source>选择游戏语言版本</source>
        <translation>ゲームの言語版を選ぶ</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EnabledCaption</name>
    <message>
        <source>启用</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>未启用</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>treasure::ui::MainWindow</name>
    <message>
        <source>没有图片库
不显示图片</source>
        <translation>画像アーカイブなし
画像は表示されません</translation>
    </message>
    <message>
        <source>没有指定也没有找到图片库 KAhou.N12。列表、编辑和保存照常。</source>
        <translation>画像アーカイブ KAhou.N12 が指定されておらず、見つかりもしません。一覧・編集・保存はそのまま使えます。</translation>
    </message>
    <message>
        <source>选择宝物图片</source>
        <translation>宝物の画像を選ぶ</translation>
    </message>
    <message>
        <source>选择宝物图片:游戏图片库中的每一张都可选用</source>
        <translation>宝物の画像を選ぶ:ゲームの画像アーカイブのどの画像も使えます</translation>
    </message>
    <message>
        <source>删除宝物</source>
        <translation>宝物を削除</translation>
    </message>
    <message>
        <source>重新选择 Wine 前缀</source>
        <translation>Wine プレフィックスを選び直す</translation>
    </message>
    <message>
        <source>No.1 增加新宝物</source>
        <translation>No.1 新しい宝物を追加</translation>
    </message>
    <message>
        <source>No.1-1保存修改</source>
        <translation>No.1-1変更を反映</translation>
    </message>
    <message>
        <source>No.E 保存数据</source>
        <translation>No.E データ保存</translation>
    </message>
    <message>
        <source>以编辑器中的内容增加一件新宝物</source>
        <translation>編集欄の内容で新しい宝物を追加します</translation>
    </message>
    <message>
        <source>把编辑器中的修改存入列表中选中的宝物</source>
        <translation>編集欄の変更を一覧で選んだ宝物に反映します</translation>
    </message>
    <message>
        <source>无法读取图片库:
%1
列表、编辑和保存照常。</source>
        <translation>画像ファイルを読めません:
%1
一覧・編集・保存は通常どおりできます。</translation>
    </message>
    <message>
        <source>按键说明</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>按键说明 (F1) 与窗口语言</source>
        <translation>キー操作 (F1) と画面の言語</translation>
    </message>
    <message>
        <source>按键说明与窗口语言</source>
        <translation>キー操作と画面の言語</translation>
    </message>
    <message>
        <source>窗口语言</source>
        <translation>画面の言語</translation>
    </message>
    <message>
        <source>把宝物数据写入文件,替换的图片写入图片库 (Ctrl+S)
撤销 Ctrl+Z,重做 Ctrl+Y</source>
        <translation>宝物データをファイルに、差し替えた画像を画像アーカイブに書き込みます (Ctrl+S)
元に戻す Ctrl+Z、やり直し Ctrl+Y</translation>
    </message>
    <message>
        <source>选择替换图 %1 的图像</source>
        <translation>画像 %1 と差し替える画像を選択</translation>
    </message>
    <message>
        <source>图像 (*.png *.jpg *.jpeg *.bmp);;所有文件 (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>替换图片 %1</source>
        <translation>画像 %1 の差し替え</translation>
    </message>
    <message>
        <source>把图 %1 存为 PNG 文件</source>
        <translation>画像 %1 を PNG ファイルとして保存</translation>
    </message>
    <message>
        <source>PNG 图像 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>没能写入 PNG 文件:
%1</source>
        <translation>PNG ファイルを書き込めませんでした:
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
        <translation>待つのをやめる</translation>
    </message>
    <message>
        <source>宝物编辑器</source>
        <translation>宝物エディタ</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PictureChooser</name>
    <message>
        <source>隐</source>
        <translation>隠</translation>
    </message>
    <message>
        <source>游戏图片库中的图片</source>
        <translation>ゲームの画像アーカイブの画像</translation>
    </message>
    <message>
        <source>关闭图片选择</source>
        <translation>画像選択を閉じる</translation>
    </message>
    <message>
        <source>关闭图片选择,宝物的图片不变 (Esc)</source>
        <translation>画像選択を閉じる。宝物の画像は変わりません (Esc)</translation>
    </message>
    <message>
        <source>选择宝物图片</source>
        <translation>宝物の画像を選ぶ</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PicturePreview</name>
    <message>
        <source>单击收起预览,双击选用</source>
        <translation>クリックで拡大表示を閉じ、ダブルクリックで決定</translation>
    </message>
    <message>
        <source>放大的图片</source>
        <translation>拡大した画像</translation>
    </message>
    <message>
        <source>图 %1  双击或 Enter 选用,Esc 取消</source>
        <translation>画像 %1  ダブルクリックか Enter で決定、Esc で取消</translation>
    </message>
    <message>
        <source>替换图片…</source>
        <translation>画像を差し替え…</translation>
    </message>
    <message>
        <source>用一张图像(PNG、JPEG、BMP)替换这张图片;保存时写入图片库</source>
        <translation>この画像をほかの画像(PNG、JPEG、BMP)と差し替えます。保存すると画像アーカイブに書き込みます</translation>
    </message>
    <message>
        <source>导出图片…</source>
        <translation>画像を書き出し…</translation>
    </message>
    <message>
        <source>把这张图片存为 PNG 文件</source>
        <translation>この画像を PNG ファイルとして保存します</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PrefixCaption</name>
    <message>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PrefixDialog</name>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>选择游戏</source>
        <translation>ゲームを選ぶ</translation>
    </message>
    <message>
        <source>有几个 Wine 前缀装有这个游戏。请选择要编辑的一个。
下次启动时会直接打开这里选的前缀;要重新选择,在编辑器窗口按 %1,或者用 --choose-prefix 启动编辑器。</source>
        <translation>このゲームが入った Wine プレフィックスが複数あります。編集するものを選んでください。
次回の起動ではここで選んだプレフィックスを直接開きます。選び直すには、エディタのウィンドウで %1 を押すか、--choose-prefix を付けてエディタを起動してください。</translation>
    </message>
    <message>
        <source>启动器与游戏</source>
        <translation>ランチャーとゲーム</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>版</translation>
    </message>
    <message>
        <source>Wine 前缀</source>
        <translation>Wine プレフィックス</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>装有这个游戏的 Wine 前缀</source>
        <translation>このゲームが入っている Wine プレフィックス</translation>
    </message>
</context>
<context>
    <name>treasure::ui::ReplacePictureDialog</name>
    <message>
        <source>替换图片 %1</source>
        <translation>画像 %1 の差し替え</translation>
    </message>
    <message>
        <source>现在的图片</source>
        <translation>現在の画像</translation>
    </message>
    <message>
        <source>新的图片</source>
        <translation>新しい画像</translation>
    </message>
    <message>
        <source>图像与图片一样大(%1×%2 像素),逐像素采用。</source>
        <translation>画像と同じ大きさ(%1×%2 ピクセル)なので、1 ピクセルずつそのまま使います。</translation>
    </message>
    <message>
        <source>图像 %1×%2 像素,图片 %3×%4 像素。</source>
        <translation>画像 %1×%2 ピクセル、差し替え先 %3×%4 ピクセル。</translation>
    </message>
    <message>
        <source>缩放:完整显示图像,按比例居中</source>
        <translation>縮小・拡大:画像全体を縦横比を保って中央に</translation>
    </message>
    <message>
        <source>裁剪:按比例填满图片,切去多出的部分</source>
        <translation>切り抜き:縦横比を保って画像いっぱいに、はみ出す部分は切り捨て</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>差し替え</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>treasure::ui::ThumbnailModel</name>
    <message>
        <source>没有宝物使用</source>
        <translation>使っている宝物はありません</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>等%1件</source>
        <translation>など%1件</translation>
    </message>
    <message>
        <source>用于 %1</source>
        <translation>%1が使用</translation>
    </message>
    <message>
        <source>双击可确定</source>
        <translation>ダブルクリックで決定</translation>
    </message>
    <message>
        <source>图 %1:%2</source>
        <translation>画像 %1:%2</translation>
    </message>
    <message>
        <source>图 %1:没有图片</source>
        <translation>画像 %1:画像なし</translation>
    </message>
</context>
<context>
    <name>treasure::ui::TreasureEditors</name>
    <message>
        <source>名：</source>
        <translation>名：</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>產地</source>
        <translation>産地</translation>
    </message>
    <message>
        <source>戰法</source>
        <translation>戦法</translation>
    </message>
    <message>
        <source>列传：</source>
        <translation>列伝：</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>保存为:「%1」</source>
        <translation>保存される形:「%1」</translation>
    </message>
    <message>
        <source>
超出部分保存时会被截掉</source>
        <translation>
はみ出した部分は保存時に切り捨てられます</translation>
    </message>
</context>
<context>
    <name>treasure::ui::TreasureListModel</name>
    <message>
        <source>启用</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>名</source>
        <translation>名</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>產地</source>
        <translation>産地</translation>
    </message>
    <message>
        <source>戰法</source>
        <translation>戦法</translation>
    </message>
</context>
<context>
    <name>treasure::ui::TreasureListPanel</name>
    <message>
        <source>筛选宝物 (Ctrl+F):名字、种类、列传…</source>
        <translation>宝物を絞り込み (Ctrl+F):名前・種類・列伝…</translation>
    </message>
    <message>
        <source>只列出名字、启用、种类、等级、产地、战法或列传含有这段文字的宝物。
Ctrl+F 到这里,↓ 或 Enter 到第一个结果,Esc 清除。</source>
        <translation>名前・有効・種類・等級・産地・戦法・列伝にこの文字列を含む宝物だけを一覧に出します。
Ctrl+F でここへ、↓ か Enter で最初の結果へ、Esc で解除。</translation>
    </message>
    <message>
        <source>筛选没有列出编辑器中的「%1」</source>
        <translation>編集中の「%1」は絞り込みで一覧に出ていません</translation>
    </message>
    <message>
        <source>没有宝物含有「%1」</source>
        <translation>「%1」を含む宝物はありません</translation>
    </message>
    <message>
        <source>宝物列表</source>
        <translation>宝物の一覧</translation>
    </message>
    <message>
        <source>筛选宝物</source>
        <translation>宝物を絞り込み</translation>
    </message>
</context>
</TS>