<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>EditPrompts</name>
    <message>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>「%1」(输入的是「%2」)</source>
        <translation>「%1」(輸入的是「%2」)</translation>
    </message>
    <message>
        <source>名：</source>
        <translation>名：</translation>
    </message>
    <message>
        <source>列传：</source>
        <translation>列傳：</translation>
    </message>
    <message>
        <source>下列字符游戏里无法保存,请修改后再试!
</source>
        <translation>下列字元在遊戲裡無法儲存,請修改後再試!
</translation>
    </message>
    <message>
        <source>请输入名字!</source>
        <translation>請輸入名字!</translation>
    </message>
    <message>
        <source>宝物库已满,大哥大姐慢请吧!!!!</source>
        <translation>寶物庫已滿,大哥大姐慢請吧!!!!</translation>
    </message>
    <message>
        <source>
要腾出位置:在列表中选中一件宝物,按 Delete 删除它(也可在列表中点右键),再增加新宝物。</source>
        <translation>
要騰出位置:在清單中選取一件寶物,按 Delete 刪除它(也可在清單中按右鍵),再增加新寶物。</translation>
    </message>
    <message>
        <source>第%1号图片无法选用,请重新选择图片!</source>
        <translation>第%1號圖片無法選用,請重新選擇圖片!</translation>
    </message>
    <message>
        <source>数值%1超出范围,请重新选择!</source>
        <translation>數值%1超出範圍,請重新選擇!</translation>
    </message>
    <message>
        <source>超出部分会被截掉,将存为:
「</source>
        <translation>超出部分會被截掉,將存為:
「</translation>
    </message>
    <message>
        <source>」
要截短后增加吗?</source>
        <translation>」
要截短後增加嗎?</translation>
    </message>
    <message>
        <source>」
要截短后应用吗?</source>
        <translation>」
要截短後套用嗎?</translation>
    </message>
    <message>
        <source>截短并增加</source>
        <translation>截短並增加</translation>
    </message>
    <message>
        <source>截短并应用</source>
        <translation>截短並套用</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>没有保存:编辑数据文件正被另一个程序使用,等待已停止。
等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。</source>
        <translation>沒有儲存:編輯資料檔正被另一個程式使用,等待已停止。
等那個程式儲存完畢(或關閉它)後,再儲存一次;這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件一直被另一个程序占用。
关闭正在使用这个文件的程序(比如游戏)后,再保存一次;这里的修改都还在。</source>
        <translation>沒有儲存:編輯資料檔一直被另一個程式佔用。
關閉正在使用這個檔案的程式(比如遊戲)後,再儲存一次;這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:不允许写入这个文件或它所在的文件夹:
%1
请去掉文件的只读标记或给自己写入权限,或把游戏的 EDIT 文件夹复制到可写的地方;这里的修改都还在。</source>
        <translation>沒有儲存:不允許寫入這個檔案或它所在的資料夾:
%1
請去掉檔案的唯讀標記或給自己寫入權限,或把遊戲的 EDIT 資料夾複製到可寫的地方;這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件所在的文件夹不存在了:
%1
这里的修改都还在。</source>
        <translation>沒有儲存:編輯資料檔所在的資料夾不存在了:
%1
這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:编辑数据文件已被其他程序修改:
%1
这里的修改都还在。</source>
        <translation>沒有儲存:編輯資料檔已被其他程式修改:
%1
這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:
%1
不能写入(文件启动时没能读取、不是普通文件,或备份的名字被文件夹占用)。这里的修改都还在。</source>
        <translation>沒有儲存:
%1
不能寫入(檔案啟動時沒能讀取、不是一般檔案,或備份的名字被資料夾佔用)。這裡的修改都還在。</translation>
    </message>
    <message>
        <source>保存失败!!
%1
系统没能写入(磁盘已满或出错);这里的修改都还在。</source>
        <translation>儲存失敗!!
%1
系統沒能寫入(磁碟已滿或出錯);這裡的修改都還在。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
文件或它所在的文件夹不存在。</source>
        <translation>無法讀取編輯資料檔:
%1
檔案或它所在的資料夾不存在。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
没有读取它的权限。</source>
        <translation>無法讀取編輯資料檔:
%1
沒有讀取它的權限。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它不是可以读取的文件(文件夹、管道或设备),或已损坏。</source>
        <translation>無法讀取編輯資料檔:
%1
它不是可以讀取的檔案(資料夾、管道或裝置),或已損壞。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1</source>
        <translation>無法讀取編輯資料檔:
%1</translation>
    </message>
    <message>
        <source>码表文件缺失或不完整,无法继续:%1
请重新安装编辑器,让码表文件回到程序旁边。</source>
        <translation>碼表檔缺失或不完整,無法繼續:%1
請重新安裝編輯器,讓碼表檔回到程式旁邊。</translation>
    </message>
    <message>
        <source>--prefix 只用于 Wine 前缀;在 Windows 上游戏由注册表找到。</source>
        <translation>--prefix 只用於 Wine 前綴;在 Windows 上遊戲由登錄檔找到。</translation>
    </message>
    <message>
        <source>找不到游戏:没有一个 Wine 前缀装有%1(安装注册表项或 KDATA000.12T)。查找过:
%2
可以用 --prefix DIR 指定前缀,或者直接打开文件:treasure-editor --edition ja|zh KDATA000.12T [KAhou.N12]</source>
        <translation>找不到遊戲:沒有一個 Wine 前綴裝有%1(安裝登錄項或 KDATA000.12T)。找過:
%2
可以用 --prefix DIR 指定前綴,或者直接開啟檔案:treasure-editor --edition ja|zh KDATA000.12T [KAhou.N12]</translation>
    </message>
    <message>
        <source>找不到游戏的文档文件夹(编辑数据文件在它下面)。
%1</source>
        <translation>找不到遊戲的文件資料夾(編輯資料檔在它下面)。
%1</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它或它所在的文件夹不存在。请检查路径:这里给出的文件不会被新建。</source>
        <translation>無法讀取編輯資料檔:
%1
它或它所在的資料夾不存在。請檢查路徑:這裡給出的檔案不會被新建。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
请给自己读取它及其上层文件夹的权限,或把游戏的EDIT文件夹复制到可读的地方,再打开副本。</source>
        <translation>無法讀取編輯資料檔:
%1
請給自己讀取它及其上層資料夾的權限,或把遊戲的EDIT資料夾複製到可讀的地方,再開啟副本。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
它不是文件(是文件夹、管道或设备),或不是编辑数据文件。请给出游戏的KDATA000.12T。</source>
        <translation>無法讀取編輯資料檔:
%1
它不是檔案(是資料夾、管道或裝置),或不是編輯資料檔。請給出遊戲的KDATA000.12T。</translation>
    </message>
    <message>
        <source>打开CG文件错误!!请确认你是否是在革新游戏目录下运行!!</source>
        <translation>開啟CG檔案錯誤!!請確認你是否是在革新遊戲目錄下執行!!</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
另一个程序(比如游戏)正占用着它。</source>
        <translation>無法讀取編輯資料檔:
%1
另一個程式(例如遊戲)正佔用著它。</translation>
    </message>
    <message>
        <source>无法读取编辑数据文件:
%1
另一个程序(比如游戏)正占用着它。请关闭游戏,然后重试。</source>
        <translation>無法讀取編輯資料檔:
%1
另一個程式(例如遊戲)正佔用著它。請關閉遊戲,然後重試。</translation>
    </message>
    <message>
        <source>没有保存:图片库正被另一个程序使用,等待已停止。
等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。</source>
        <translation>沒有儲存:圖片庫正被另一個程式使用,等待已停止。
等那個程式儲存完畢(或關閉它)後,再儲存一次;這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:图片库一直被另一个程序占用。
关闭正在使用它的程序(比如游戏)后,再保存一次;这里的修改都还在。</source>
        <translation>沒有儲存:圖片庫一直被另一個程式佔用。
關閉正在使用它的程式(比如遊戲)後,再儲存一次;這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:不允许写入图片库或它所在的文件夹:
%1
请去掉文件的只读标记或给自己写入权限;这里的修改都还在。</source>
        <translation>沒有儲存:不允許寫入圖片庫或它所在的資料夾:
%1
請去掉檔案的唯讀標記或給自己寫入權限;這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:图片库不在了:
%1
这里的修改都还在。</source>
        <translation>沒有儲存:圖片庫不在了:
%1
這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:其他程序改变了图片库中这里替换的图片的大小,或删去了它们:
%1
新的图片已放不进去;这里的修改都还在。</source>
        <translation>沒有儲存:其他程式改變了圖片庫中這裡替換的圖片的大小,或刪去了它們:
%1
新的圖片已放不進去;這裡的修改都還在。</translation>
    </message>
    <message>
        <source>没有保存:图片库已损坏或不是普通文件,不会写入:
%1
这里的修改都还在。</source>
        <translation>沒有儲存:圖片庫已損壞或不是一般檔案,不會寫入:
%1
這裡的修改都還在。</translation>
    </message>
    <message>
        <source>保存失败!!
%1
系统没能写入图片库(磁盘已满或出错);这里的修改都还在。</source>
        <translation>儲存失敗!!
%1
系統沒能寫入圖片庫(磁碟已滿或出錯);這裡的修改都還在。</translation>
    </message>
    <message>
        <source>
编辑数据文件也没有写入。</source>
        <translation>
編輯資料檔也沒有寫入。</translation>
    </message>
    <message>
        <source>
替换的图片已写入图片库,但编辑数据文件没有写入:保存一次,两个文件就又一致了。</source>
        <translation>
替換的圖片已寫入圖片庫,但編輯資料檔沒有寫入:儲存一次,兩個檔案就又一致了。</translation>
    </message>
    <message>
        <source>
图片库也没有写入。</source>
        <translation>
圖片庫也沒有寫入。</translation>
    </message>
    <message>
        <source>没有打开图片库,不能替换图片。</source>
        <translation>沒有開啟圖片庫,不能替換圖片。</translation>
    </message>
    <message>
        <source>不能替换这张图片:图片库有损坏,或这张图片与其他数据重叠,写入会改变别的图片。</source>
        <translation>不能替換這張圖片:圖片庫有損壞,或這張圖片與其他資料重疊,寫入會改變別的圖片。</translation>
    </message>
    <message>
        <source>不能替换这张图片。</source>
        <translation>不能替換這張圖片。</translation>
    </message>
    <message>
        <source>找不到图像文件:
%1</source>
        <translation>找不到圖像檔:
%1</translation>
    </message>
    <message>
        <source>没有读取图像文件的权限:
%1</source>
        <translation>沒有讀取圖像檔的權限:
%1</translation>
    </message>
    <message>
        <source>无法读取图像文件:
%1
它不是 PNG、JPEG 或 BMP 图像,已损坏,或太大。图片没有改变。</source>
        <translation>無法讀取圖像檔:
%1
它不是 PNG、JPEG 或 BMP 圖像,已損壞,或太大。圖片沒有改變。</translation>
    </message>
</context>
<context>
    <name>GameFilePicker</name>
    <message>
        <source>选择%1的游戏文件夹(里面有 Grp\KAhou.N12)</source>
        <translation>選擇%1的遊戲資料夾(裡面有 Grp\KAhou.N12)</translation>
    </message>
    <message>
        <source>选择%1的编辑数据文件 KDATA000.12T</source>
        <translation>選擇%1的編輯資料檔 KDATA000.12T</translation>
    </message>
    <message>
        <source>编辑数据文件 (KDATA000.12T);;所有文件 (*)</source>
        <translation>編輯資料檔 (KDATA000.12T);;所有檔案 (*)</translation>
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
        <translation>按鍵說明

Ctrl+F	到篩選框:按名字、啟用、種類、等級、產地、戰法或列傳篩選;
	↓ 或 Enter 到第一個結果,Esc 清除篩選
↑ ↓ PgUp PgDn Home End	在清單中換寶物
Ctrl+Enter	套用修改 (No.1-1保存修改)
Ctrl+Shift+Enter	增加新寶物 (No.1 增加新寶物)
Delete	刪除清單中選取的寶物(在清單中按右鍵也可以)
Ctrl+S	儲存資料 (No.E 儲存資料)
Ctrl+Z	復原(先復原編輯器中尚未套用的輸入);Ctrl+Y 或 Ctrl+Shift+Z 重做
Tab、Shift+Tab	在控制項間移動;方向鍵在一組選項中換選項
圖片選擇	按一下預覽,方向鍵移動,按兩下或 Enter 選用,Esc 取消
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O	重新选择 Wine 前缀
</source>
        <translation>Ctrl+Shift+O	重新選擇 Wine 前綴
</translation>
    </message>
    <message>
        <source>F1	本说明</source>
        <translation>F1	本說明</translation>
    </message>
    <message>
        <source>图片预览	Tab 到「替换图片…」「导出图片…」,空格按下
</source>
        <translation>圖片預覽	Tab 到「替換圖片…」「匯出圖片…」,空白鍵按下
</translation>
    </message>
</context>
<context>
    <name>LaunchWords</name>
    <message>
        <source>重试</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>

也可以直接选择游戏的编辑数据文件 KDATA000.12T,编辑器会记住它。</source>
        <translation>

也可以直接選擇遊戲的編輯資料檔 KDATA000.12T,編輯器會記住它。</translation>
    </message>
    <message>
        <source>选择编辑数据文件…</source>
        <translation>選擇編輯資料檔…</translation>
    </message>
    <message>
        <source>

可以选择游戏的文件夹(里面有 Grp\KAhou.N12),编辑器会记住它。</source>
        <translation>

可以選擇遊戲的資料夾(裡面有 Grp\KAhou.N12),編輯器會記住它。</translation>
    </message>
    <message>
        <source>选择游戏文件夹…</source>
        <translation>選擇遊戲資料夾…</translation>
    </message>
    <message>
        <source>不显示图片继续</source>
        <translation>不顯示圖片繼續</translation>
    </message>
</context>
<context>
    <name>SessionPresenter</name>
    <message>
        <source>第%1号</source>
        <translation>第%1號</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>等%1件</source>
        <translation>等%1件</translation>
    </message>
    <message>
        <source>(已删除)</source>
        <translation>(已刪除)</translation>
    </message>
    <message>
        <source>第%1号:这里是「%2」,其他程序是「%3」</source>
        <translation>第%1號:這裡是「%2」,其他程式是「%3」</translation>
    </message>
    <message>
        <source>这里和其他程序都修改了下列宝物,无法合并:
</source>
        <translation>這裡和其他程式都修改了下列寶物,無法合併:
</translation>
    </message>
    <message>
        <source>这里和其他程序都修改了文件开头的标识,无法合并。</source>
        <translation>這裡和其他程式都修改了檔案開頭的標識,無法合併。</translation>
    </message>
    <message>
        <source>
所在的 Wine 前缀:</source>
        <translation>
所在的 Wine 前綴:</translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序修改:
</source>
        <translation>編輯資料檔已被其他程式修改:
</translation>
    </message>
    <message>
        <source>这个文件看起来不是%1的编辑数据文件:
%2</source>
        <translation>這個檔案看起來不是%1的編輯資料檔:
%2</translation>
    </message>
    <message>
        <source>
文件是空的,或只有零字节:保存会写入一整张宝物表。</source>
        <translation>
檔案是空的,或只有零位元組:儲存會寫入一整張寶物表。</translation>
    </message>
    <message>
        <source>
开头不是编辑数据文件的标识。</source>
        <translation>
開頭不是編輯資料檔的標識。</translation>
    </message>
    <message>
        <source>
第 %1 号记录的名字本版本无法读取,是否是%2的文件?</source>
        <translation>
第 %1 號記錄的名字本版本無法讀取,是否是%2的檔案?</translation>
    </message>
    <message>
        <source>
第 %1 号记录的名字按%2读取才通顺:这看起来是%2的文件,请以%2打开。</source>
        <translation>
第 %1 號記錄的名字按%2讀取才通順:這看起來是%2的檔案,請以%2開啟。</translation>
    </message>
    <message>
        <source>(无名)</source>
        <translation>(無名)</translation>
    </message>
    <message>
        <source>编辑器中的新宝物「%1」尚未增加。
增加为新宝物、放弃,还是取消?</source>
        <translation>編輯器中的新寶物「%1」尚未增加。
增加為新寶物、放棄,還是取消?</translation>
    </message>
    <message>
        <source>增加为新宝物</source>
        <translation>增加為新寶物</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>放棄</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>「%1」的修改尚未应用。
应用到「%1」、放弃修改,还是取消?</source>
        <translation>「%1」的修改尚未套用。
套用到「%1」、放棄修改,還是取消?</translation>
    </message>
    <message>
        <source>应用到「%1」</source>
        <translation>套用到「%1」</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>放棄修改</translation>
    </message>
    <message>
        <source>新宝物</source>
        <translation>新寶物</translation>
    </message>
    <message>
        <source>重做会放弃「%1」尚未应用的修改。
(应用这些修改会结束可以重做的步骤。)</source>
        <translation>重做會放棄「%1」尚未套用的修改。
(套用這些修改會結束可以重做的步驟。)</translation>
    </message>
    <message>
        <source>放弃修改并重做</source>
        <translation>放棄修改並重做</translation>
    </message>
    <message>
        <source>删除宝物「%1」?
它的位置会空出来,可以再增加新宝物;Ctrl+Z 可以撤销删除。</source>
        <translation>刪除寶物「%1」?
它的位置會空出來,可以再增加新寶物;Ctrl+Z 可以復原刪除。</translation>
    </message>
    <message>
        <source>
编辑器中尚未应用的修改也一并放弃。</source>
        <translation>
編輯器中尚未套用的修改也一併放棄。</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>宝物数据已修改,尚未保存到文件。
要保存文件吗?</source>
        <translation>寶物資料已修改,尚未儲存到檔案。
要儲存檔案嗎?</translation>
    </message>
    <message>
        <source>
(编辑器中尚未应用的修改会先应用。)</source>
        <translation>
(編輯器中尚未套用的修改會先套用。)</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>%1件宝物已应用但尚未保存的修改</source>
        <translation>%1件寶物已套用但尚未儲存的修改</translation>
    </message>
    <message>
        <source>「%1」尚未应用的修改</source>
        <translation>「%1」尚未套用的修改</translation>
    </message>
    <message>
        <source>这里还有:</source>
        <translation>這裡還有:</translation>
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
合併:保留這裡的修改,並讀入其他程式對其他寶物的修改(不儲存)。</translation>
    </message>
    <message>
        <source>
重新读取:放弃这里的修改;覆盖:保存这里的修改,两边都改了的宝物以这里为准,其他程序对别的宝物的修改一并保存(其他程序的版本留作备份)。</source>
        <translation>
重新讀取:放棄這裡的修改;覆蓋:儲存這裡的修改,兩邊都改了的寶物以這裡為準,其他程式對別的寶物的修改一併儲存(其他程式的版本留作備份)。</translation>
    </message>
    <message>
        <source>合并(保留双方的修改,不保存)</source>
        <translation>合併(保留雙方的修改,不儲存)</translation>
    </message>
    <message>
        <source>重新读取(放弃这里的修改)</source>
        <translation>重新讀取(放棄這裡的修改)</translation>
    </message>
    <message>
        <source>覆盖(以这里为准保存)</source>
        <translation>覆蓋(以這裡為準儲存)</translation>
    </message>
    <message>
        <source>
要重新读取吗?</source>
        <translation>
要重新讀取嗎?</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>重新讀取</translation>
    </message>
    <message>
        <source>不读取</source>
        <translation>不讀取</translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序删除:
</source>
        <translation>編輯資料檔已被其他程式刪除:
</translation>
    </message>
    <message>
        <source>编辑数据文件已被其他程序清空:
</source>
        <translation>編輯資料檔已被其他程式清空:
</translation>
    </message>
    <message>
        <source>
现在把这里的宝物表写回文件吗?(以后保存时也会写回。)</source>
        <translation>
現在把這裡的寶物表寫回檔案嗎?(以後儲存時也會寫回。)</translation>
    </message>
    <message>
        <source>写回文件</source>
        <translation>寫回檔案</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>
覆盖:这些宝物以这里为准,其他程序对别的宝物的修改一并保存(其他程序的版本留作备份);重新读取:放弃这里的修改,读取其他程序的版本。</source>
        <translation>
覆蓋:這些寶物以這裡為準,其他程式對別的寶物的修改一併儲存(其他程式的版本留作備份);重新讀取:放棄這裡的修改,讀取其他程式的版本。</translation>
    </message>
    <message>
        <source>
仍要保存吗?</source>
        <translation>
仍要儲存嗎?</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>仍然儲存</translation>
    </message>
    <message>
        <source>这个文件有 %1 个名字(硬链接):
%2
保存只把新文件放在这个名字下,其他名字仍是旧文件。要保存吗?</source>
        <translation>這個檔案有 %1 個名字(硬連結):
%2
儲存只把新檔案放在這個名字下,其他名字仍是舊檔案。要儲存嗎?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>上次编辑器没有正常结束,留下了 %1 件宝物未保存的修改:
%2
要恢复这些修改吗?(恢复后可以撤销;保存后才写入文件。)</source>
        <translation>上次編輯器沒有正常結束,留下了 %1 件寶物未儲存的修改:
%2
要恢復這些修改嗎?(恢復後可以復原;儲存後才寫入檔案。)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>另一个程序正在保存编辑数据文件,等它保存完毕后再保存……
已等待 %1 秒。</source>
        <translation>另一個程式正在儲存編輯資料檔,等它儲存完畢後再儲存……
已等待 %1 秒。</translation>
    </message>
    <message>
        <source>新宝物到位!!</source>
        <translation>新寶物到位!!</translation>
    </message>
    <message>
        <source>
「%1」没有启用,游戏会跳过它:在「启用」中选「启用」后再应用即可。</source>
        <translation>
「%1」沒有啟用,遊戲會跳過它:在「啟用」中選「啟用」後再套用即可。</translation>
    </message>
    <message>
        <source>保存完成!!</source>
        <translation>儲存完成!!</translation>
    </message>
    <message>
        <source>
已合并另一程序对%1件宝物的修改:%2</source>
        <translation>
已合併另一程式對%1件寶物的修改:%2</translation>
    </message>
    <message>
        <source>
其他程序的版本留作备份:
</source>
        <translation>
其他程式的版本留作備份:
</translation>
    </message>
    <message>
        <source>
较早的备份没能全部依次保留(详见详细信息)。</source>
        <translation>
較早的備份沒能全部依次保留(詳見詳細資訊)。</translation>
    </message>
    <message>
        <source>已合并另一程序对%1件宝物的修改:%2
这里的修改尚未保存。</source>
        <translation>已合併另一程式對%1件寶物的修改:%2
這裡的修改尚未儲存。</translation>
    </message>
    <message>
        <source>其他程序刚刚又修改了编辑数据文件,没有合并。</source>
        <translation>其他程式剛剛又修改了編輯資料檔,沒有合併。</translation>
    </message>
    <message>
        <source>编辑数据文件已重新读取,这次修改没有存入,请重新输入。</source>
        <translation>編輯資料檔已重新讀取,這次修改沒有存入,請重新輸入。</translation>
    </message>
    <message>
        <source>
保存前会再次询问。</source>
        <translation>
儲存前會再次詢問。</translation>
    </message>
    <message>
        <source>替换的图片尚未保存到图片库。
要保存文件吗?</source>
        <translation>替換的圖片尚未儲存到圖片庫。
要儲存檔案嗎?</translation>
    </message>
    <message numerus="yes">
        <source>
(替换的%n张图片也会保存到图片库。)</source>
        <translation>
            <numerusform>
(替換的 %n 張圖片也會儲存到圖片庫。)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>替换后尚未保存的%n张图片</source>
        <translation>
            <numerusform>替換後尚未儲存的 %n 張圖片</numerusform>
        </translation>
    </message>
    <message>
        <source>图片库已被其他程序修改:
%1
它也改了这里替换的图片:%2号。
覆盖:这些图片以这里为准,其他程序对别的图片的修改保留(其他程序的版本留作备份)。</source>
        <translation>圖片庫已被其他程式修改:
%1
它也改了這裡替換的圖片:%2 號。
覆蓋:這些圖片以這裡為準,其他程式對別的圖片的修改保留(其他程式的版本留作備份)。</translation>
    </message>
    <message numerus="yes">
        <source>
替换的%n张图片已写入图片库。</source>
        <translation>
            <numerusform>
替換的 %n 張圖片已寫入圖片庫。</numerusform>
        </translation>
    </message>
    <message>
        <source>
其他程序对别的图片的修改已保留。</source>
        <translation>
其他程式對別的圖片的修改已保留。</translation>
    </message>
    <message>
        <source>
其他程序的图片库留作备份:
</source>
        <translation>
其他程式的圖片庫留作備份:
</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EditionCaption</name>
    <message>
        <source>日文版</source>
        <translation>日文版</translation>
    </message>
    <message>
        <source>中文版</source>
        <translation>中文版</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EditionDialog</name>
    <message>
        <source>选择游戏语言版本</source>
        <translation>選擇遊戲語言版本</translation>
    </message>
</context>
<context>
    <name>treasure::ui::EnabledCaption</name>
    <message>
        <source>启用</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>未启用</source>
        <translation>未啟用</translation>
    </message>
</context>
<context>
    <name>treasure::ui::MainWindow</name>
    <message>
        <source>没有图片库
不显示图片</source>
        <translation>沒有圖片庫
不顯示圖片</translation>
    </message>
    <message>
        <source>没有指定也没有找到图片库 KAhou.N12。列表、编辑和保存照常。</source>
        <translation>沒有指定也沒有找到圖片庫 KAhou.N12。清單、編輯和儲存照常。</translation>
    </message>
    <message>
        <source>选择宝物图片</source>
        <translation>選擇寶物圖片</translation>
    </message>
    <message>
        <source>选择宝物图片:游戏图片库中的每一张都可选用</source>
        <translation>選擇寶物圖片:遊戲圖片庫中的每一張都可選用</translation>
    </message>
    <message>
        <source>删除宝物</source>
        <translation>刪除寶物</translation>
    </message>
    <message>
        <source>重新选择 Wine 前缀</source>
        <translation>重新選擇 Wine 前綴</translation>
    </message>
    <message>
        <source>No.1 增加新宝物</source>
        <translation>No.1 增加新寶物</translation>
    </message>
    <message>
        <source>No.1-1保存修改</source>
        <translation>No.1-1儲存修改</translation>
    </message>
    <message>
        <source>No.E 保存数据</source>
        <translation>No.E 儲存資料</translation>
    </message>
    <message>
        <source>以编辑器中的内容增加一件新宝物</source>
        <translation>以編輯器中的內容增加一件新寶物</translation>
    </message>
    <message>
        <source>把编辑器中的修改存入列表中选中的宝物</source>
        <translation>把編輯器中的修改存入清單中選取的寶物</translation>
    </message>
    <message>
        <source>无法读取图片库:
%1
列表、编辑和保存照常。</source>
        <translation>無法讀取圖片庫:
%1
清單、編輯和儲存照常。</translation>
    </message>
    <message>
        <source>按键说明</source>
        <translation>按鍵說明</translation>
    </message>
    <message>
        <source>按键说明 (F1) 与窗口语言</source>
        <translation>按鍵說明 (F1) 與視窗語言</translation>
    </message>
    <message>
        <source>按键说明与窗口语言</source>
        <translation>按鍵說明與視窗語言</translation>
    </message>
    <message>
        <source>窗口语言</source>
        <translation>視窗語言</translation>
    </message>
    <message>
        <source>把宝物数据写入文件,替换的图片写入图片库 (Ctrl+S)
撤销 Ctrl+Z,重做 Ctrl+Y</source>
        <translation>把寶物資料寫入檔案,替換的圖片寫入圖片庫 (Ctrl+S)
復原 Ctrl+Z,重做 Ctrl+Y</translation>
    </message>
    <message>
        <source>选择替换图 %1 的图像</source>
        <translation>選擇替換圖 %1 的圖像</translation>
    </message>
    <message>
        <source>图像 (*.png *.jpg *.jpeg *.bmp);;所有文件 (*)</source>
        <translation>圖像 (*.png *.jpg *.jpeg *.bmp);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>替换图片 %1</source>
        <translation>替換圖片 %1</translation>
    </message>
    <message>
        <source>把图 %1 存为 PNG 文件</source>
        <translation>把圖 %1 存為 PNG 檔</translation>
    </message>
    <message>
        <source>PNG 图像 (*.png)</source>
        <translation>PNG 圖像 (*.png)</translation>
    </message>
    <message>
        <source>没能写入 PNG 文件:
%1</source>
        <translation>沒能寫入 PNG 檔:
%1</translation>
    </message>
</context>
<context>
    <name>treasure::ui::MessageBoxMessages</name>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>停止等待</source>
        <translation>停止等待</translation>
    </message>
    <message>
        <source>宝物编辑器</source>
        <translation>寶物編輯器</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PictureChooser</name>
    <message>
        <source>隐</source>
        <translation>隱</translation>
    </message>
    <message>
        <source>游戏图片库中的图片</source>
        <translation>遊戲圖片庫中的圖片</translation>
    </message>
    <message>
        <source>关闭图片选择</source>
        <translation>關閉圖片選擇</translation>
    </message>
    <message>
        <source>关闭图片选择,宝物的图片不变 (Esc)</source>
        <translation>關閉圖片選擇,寶物的圖片不變 (Esc)</translation>
    </message>
    <message>
        <source>选择宝物图片</source>
        <translation>選擇寶物圖片</translation>
    </message>
</context>
<context>
    <name>treasure::ui::PicturePreview</name>
    <message>
        <source>单击收起预览,双击选用</source>
        <translation>按一下收起預覽,按兩下選用</translation>
    </message>
    <message>
        <source>放大的图片</source>
        <translation>放大的圖片</translation>
    </message>
    <message>
        <source>图 %1  双击或 Enter 选用,Esc 取消</source>
        <translation>圖 %1  按兩下或 Enter 選用,Esc 取消</translation>
    </message>
    <message>
        <source>替换图片…</source>
        <translation>替換圖片…</translation>
    </message>
    <message>
        <source>用一张图像(PNG、JPEG、BMP)替换这张图片;保存时写入图片库</source>
        <translation>用一張圖像(PNG、JPEG、BMP)替換這張圖片;儲存時寫入圖片庫</translation>
    </message>
    <message>
        <source>导出图片…</source>
        <translation>匯出圖片…</translation>
    </message>
    <message>
        <source>把这张图片存为 PNG 文件</source>
        <translation>把這張圖片存為 PNG 檔</translation>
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
        <translation>選擇遊戲</translation>
    </message>
    <message>
        <source>有几个 Wine 前缀装有这个游戏。请选择要编辑的一个。
下次启动时会直接打开这里选的前缀;要重新选择,在编辑器窗口按 %1,或者用 --choose-prefix 启动编辑器。</source>
        <translation>有幾個 Wine 前綴裝有這個遊戲。請選擇要編輯的一個。
下次啟動時會直接開啟這裡選的前綴;要重新選擇,在編輯器視窗按 %1,或者用 --choose-prefix 啟動編輯器。</translation>
    </message>
    <message>
        <source>启动器与游戏</source>
        <translation>啟動器與遊戲</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Wine 前缀</source>
        <translation>Wine 前綴</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>装有这个游戏的 Wine 前缀</source>
        <translation>裝有這個遊戲的 Wine 前綴</translation>
    </message>
</context>
<context>
    <name>treasure::ui::ReplacePictureDialog</name>
    <message>
        <source>替换图片 %1</source>
        <translation>替換圖片 %1</translation>
    </message>
    <message>
        <source>现在的图片</source>
        <translation>現在的圖片</translation>
    </message>
    <message>
        <source>新的图片</source>
        <translation>新的圖片</translation>
    </message>
    <message>
        <source>图像与图片一样大(%1×%2 像素),逐像素采用。</source>
        <translation>圖像與圖片一樣大(%1×%2 像素),逐像素採用。</translation>
    </message>
    <message>
        <source>图像 %1×%2 像素,图片 %3×%4 像素。</source>
        <translation>圖像 %1×%2 像素,圖片 %3×%4 像素。</translation>
    </message>
    <message>
        <source>缩放:完整显示图像,按比例居中</source>
        <translation>縮放:完整顯示圖像,按比例居中</translation>
    </message>
    <message>
        <source>裁剪:按比例填满图片,切去多出的部分</source>
        <translation>裁剪:按比例填滿圖片,切去多出的部分</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>treasure::ui::ThumbnailModel</name>
    <message>
        <source>没有宝物使用</source>
        <translation>沒有寶物使用</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>等%1件</source>
        <translation>等%1件</translation>
    </message>
    <message>
        <source>用于 %1</source>
        <translation>用於 %1</translation>
    </message>
    <message>
        <source>双击可确定</source>
        <translation>按兩下可確定</translation>
    </message>
    <message>
        <source>图 %1:%2</source>
        <translation>圖 %1:%2</translation>
    </message>
    <message>
        <source>图 %1:没有图片</source>
        <translation>圖 %1:沒有圖片</translation>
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
        <translation>產地</translation>
    </message>
    <message>
        <source>戰法</source>
        <translation>戰法</translation>
    </message>
    <message>
        <source>列传：</source>
        <translation>列傳：</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>保存为:「%1」</source>
        <translation>儲存為:「%1」</translation>
    </message>
    <message>
        <source>
超出部分保存时会被截掉</source>
        <translation>
超出部分儲存時會被截掉</translation>
    </message>
</context>
<context>
    <name>treasure::ui::TreasureListModel</name>
    <message>
        <source>启用</source>
        <translation>啟用</translation>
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
        <translation>產地</translation>
    </message>
    <message>
        <source>戰法</source>
        <translation>戰法</translation>
    </message>
</context>
<context>
    <name>treasure::ui::TreasureListPanel</name>
    <message>
        <source>筛选宝物 (Ctrl+F):名字、种类、列传…</source>
        <translation>篩選寶物 (Ctrl+F):名字、種類、列傳…</translation>
    </message>
    <message>
        <source>只列出名字、启用、种类、等级、产地、战法或列传含有这段文字的宝物。
Ctrl+F 到这里,↓ 或 Enter 到第一个结果,Esc 清除。</source>
        <translation>只列出名字、啟用、種類、等級、產地、戰法或列傳含有這段文字的寶物。
Ctrl+F 到這裡,↓ 或 Enter 到第一個結果,Esc 清除。</translation>
    </message>
    <message>
        <source>筛选没有列出编辑器中的「%1」</source>
        <translation>篩選沒有列出編輯器中的「%1」</translation>
    </message>
    <message>
        <source>没有宝物含有「%1」</source>
        <translation>沒有寶物含有「%1」</translation>
    </message>
    <message>
        <source>宝物列表</source>
        <translation>寶物清單</translation>
    </message>
    <message>
        <source>筛选宝物</source>
        <translation>篩選寶物</translation>
    </message>
</context>
</TS>