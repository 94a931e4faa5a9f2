-- Corvasse 演示题库
-- 两门课程，每门三个练习章节和两套模拟试卷；所有网址均为示例地址。
-- 文本中的单引号按 SQL 规则写成两个单引号。

-- 课程
insert into ma_id (m_id, m_name, m_speaker, m_down) values ('M01', '计算机应用基础', 'http://www.example.com/corvasse/m01_audio.zip', 'http://www.example.com/corvasse/m01_notes.zip');
insert into ma_id (m_id, m_name, m_speaker, m_down) values ('M02', '计算机网络与信息安全', '0', 'http://www.example.com/corvasse/m02_notes.zip');

-- 章节（m_type 1）与模拟试卷（m_type 2）
insert into cap_id (c_id, c_name, m_id, m_type) values ('C0101', '第一章 计算机基础知识', 'M01', '1');
insert into cap_id (c_id, c_name, m_id, m_type) values ('C0102', '第二章 操作系统与文件管理', 'M01', '1');
insert into cap_id (c_id, c_name, m_id, m_type) values ('C0103', '第三章 办公软件应用：文字处理、电子表格与演示文稿综合练习', 'M01', '1');
insert into cap_id (c_id, c_name, m_id, m_type) values ('E0101', '模拟试卷（一）', 'M01', '2');
insert into cap_id (c_id, c_name, m_id, m_type) values ('E0102', '模拟试卷（二）', 'M01', '2');
insert into cap_id (c_id, c_name, m_id, m_type) values ('C0201', '第一章 计算机网络基础', 'M02', '1');
insert into cap_id (c_id, c_name, m_id, m_type) values ('C0202', '第二章 互联网应用', 'M02', '1');
insert into cap_id (c_id, c_name, m_id, m_type) values ('C0203', '第三章 信息安全基础', 'M02', '1');
insert into cap_id (c_id, c_name, m_id, m_type) values ('E0201', '模拟试卷（一）', 'M02', '2');
insert into cap_id (c_id, c_name, m_id, m_type) values ('E0202', '模拟试卷（二）', 'M02', '2');

-- C0101 第一章 计算机基础知识
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101001', '1', '世界上第一台通用电子数字计算机诞生于（ ）年。', '1936', '1946', '1956', '1966', '-', '-', 'B', '第一台通用电子数字计算机于1946年在美国研制成功，标志着电子计算机时代的开始。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101002', '1', '第一代电子计算机使用的主要逻辑元件是（ ）。', '晶体管', '集成电路', '电子管', '大规模集成电路', '-', '-', 'C', '第一代计算机（约1946—1957年）以电子管为主要逻辑元件，体积大、耗电多、可靠性较差。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101003', '3', '现代计算机普遍按照“存储程序”原理工作，即程序和数据事先存放在存储器中，由计算机自动逐条执行。', '对', '错', '-', '-', '-', '-', 'A', '存储程序原理是现代计算机的基本工作原理：程序和数据以二进制形式存入存储器，计算机按指令顺序自动执行。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101004', '2', '计算机硬件系统由下列哪些基本部件组成？（ ）', '运算器', '控制器', '存储器', '输入设备和输出设备', '操作系统', '-', 'ABCD', '硬件系统由运算器、控制器、存储器、输入设备和输出设备五大部件组成；操作系统属于软件，不是硬件部件。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101005', '1', '中央处理器（CPU）主要由（ ）组成。', '运算器和控制器', '运算器和存储器', '控制器和存储器', '运算器和内存储器', '-', '-', 'A', 'CPU是计算机的核心，由运算器和控制器两部分组成；存储器不属于CPU。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101006', '3', '计算机断电后，RAM中保存的信息不会丢失。', '对', '错', '-', '-', '-', '-', 'B', 'RAM是随机存取存储器，断电后其中的信息会全部丢失；断电后信息能够保留的是ROM和外存储器。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101007', '1', '下列存储器中，存取速度最快的是（ ）。', '硬盘', '内存', '光盘', '高速缓冲存储器（Cache）', '-', '-', 'D', '存取速度一般由快到慢依次为Cache、内存、硬盘、光盘；Cache位于CPU与内存之间，用于缓解二者的速度差异。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101008', '2', '下列设备中，属于输入设备的有（ ）。', '键盘', '打印机', '鼠标', '显示器', '扫描仪', '-', 'ACE', '键盘、鼠标和扫描仪把信息送入计算机，属于输入设备；打印机和显示器把结果送出，属于输出设备。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101009', '3', '1 KB 等于 1000 字节。', '对', '错', '-', '-', '-', '-', 'B', '在表示存储容量时，1 KB = 1024 B，即2的10次方个字节，而不是1000个字节。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101010', '1', '二进制数 1011 转换为十进制数是（ ）。', '9', '10', '11', '13', '-', '-', 'C', '按位权展开：1×8 + 0×4 + 1×2 + 1×1 = 11。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101011', '2', '下列关于只读存储器（ROM）的说法中，正确的有（ ）。', 'ROM中的信息在正常工作时只能读出', '断电后ROM中的信息不会丢失', 'ROM常用于存放开机自检等固化程序', 'ROM中的内容可以由用户随时任意改写', '-', '-', 'ABC', 'ROM在正常工作时只能读不能随意写，断电后信息依然保留，因此常用来存放开机自检、引导等固化程序。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101012', '1', '十进制数 25 转换为二进制数是（ ）。', '11001', '10101', '11011', '10011', '-', '-', 'A', '25 = 16 + 8 + 1，对应二进制位为 11001；也可用“除2取余、倒序排列”的方法求得。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101013', '3', '一个字节（Byte）由8个二进制位（bit）组成。', '对', '错', '-', '-', '-', '-', 'A', '字节是计算机存储容量的基本单位，1 Byte = 8 bit。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101014', '1', '标准ASCII码使用（ ）位二进制数对字符进行编码。', '6', '7', '8', '16', '-', '-', 'B', '标准ASCII码用7位二进制数编码，共可表示128个字符；在计算机中通常用一个字节存放，最高位为0。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101015', '2', '下列软件中，属于系统软件的有（ ）。', '文字处理软件', '操作系统', '语言处理程序（编译程序、解释程序）', '图像编辑软件', '数据库管理系统', '-', 'BCE', '系统软件包括操作系统、语言处理程序、数据库管理系统和各类服务程序；文字处理、图像编辑软件是为具体用途编写的应用软件。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101016', '3', '计算机能够直接识别和执行的是用高级语言编写的程序。', '对', '错', '-', '-', '-', '-', 'B', '计算机只能直接识别和执行机器语言程序；高级语言程序必须经过编译或解释转换成机器语言后才能执行。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101017', '1', '在计算机中，用来存放当前正在运行的程序和数据的部件是（ ）。', '硬盘', '内存储器', 'U盘', '光盘', '-', '-', 'B', '程序运行时必须先调入内存储器，CPU从内存中读取指令和数据进行处理。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101018', '1', 'CPU的主频是指（ ）。', 'CPU的时钟频率', '显示器的刷新频率', '内存的容量', '硬盘的转速', '-', '-', 'A', '主频即CPU的时钟频率，常用单位为GHz，在一定程度上反映了CPU的运算速度。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101019', '2', '下列属于衡量计算机性能的主要指标的有（ ）。', '字长', '主频', '内存容量', '机箱颜色', '运算速度', '-', 'ABCE', '字长、主频、内存容量和运算速度都是衡量计算机性能的常用指标，机箱颜色与性能无关。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101020', '3', '十六进制数 F 对应的十进制数是 15。', '对', '错', '-', '-', '-', '-', 'A', '十六进制用A～F表示10～15，因此F等于十进制的15。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101021', '1', '八进制数 17 转换为十进制数是（ ）。', '17', '13', '16', '15', '-', '-', 'D', '按位权展开：1×8 + 7×1 = 15。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101022', '2', '下列关于高速缓冲存储器（Cache）的说法中，正确的有（ ）。', '位于CPU与内存之间', '用于解决CPU与内存速度不匹配的问题', '存取速度比内存快', '容量通常比内存大', '-', '-', 'ABC', 'Cache存取速度快，用于缓解CPU与内存之间的速度差异，但成本高，容量远小于内存。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101023', '3', '计算机的字长越长，一次能够处理的二进制位数就越多。', '对', '错', '-', '-', '-', '-', 'A', '字长是CPU一次能够并行处理的二进制位数，字长越长，运算精度和处理能力一般越高。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101024', '1', '下列设备中，既可作为输入设备又可作为输出设备的是（ ）。', '扫描仪', '打印机', '触摸屏', '鼠标', '-', '-', 'C', '触摸屏既能显示信息（输出），又能接收手指的触摸操作（输入）。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101025', '1', '计算机内部的各种信息都是以（ ）形式表示和存储的。', '十进制', '八进制', '二进制', '十六进制', '-', '-', 'C', '二进制只有0和1两个数码，便于用电子元件的两种稳定状态实现，因此计算机内部统一采用二进制。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101026', '2', '下列存储设备中，属于外存储器的有（ ）。', '硬盘', 'U盘', '光盘', 'RAM', '固态硬盘', '移动硬盘', 'ABCEF', '硬盘、U盘、光盘、固态硬盘和移动硬盘都属于外存储器；RAM是内存储器的主要组成部分。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101027', '3', '在国标码（GB2312）中，一个汉字通常占用1个字节。', '对', '错', '-', '-', '-', '-', 'B', 'GB2312等国家标准编码用2个字节表示一个汉字，1个字节最多只能区分256种状态，不足以表示常用汉字。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101028', '1', '下列选项中，不属于计算机发展趋势的是（ ）。', '巨型化', '微型化', '网络化', '单一化', '-', '-', 'D', '计算机的发展趋势通常概括为巨型化、微型化、网络化和智能化，“单一化”不在其中。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101029', '3', '在微型计算机中，CPU可以直接访问硬盘中的数据，无需调入内存。', '对', '错', '-', '-', '-', '-', 'B', 'CPU只能直接访问内存（及Cache），硬盘中的程序和数据必须先调入内存才能被CPU处理。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101030', '2', '下列各数中，与十进制数 10 相等的有（ ）。', '二进制数 1010', '八进制数 12', '十六进制数 A', '十六进制数 10', '-', '-', 'ABC', '二进制1010 = 8 + 2 = 10，八进制12 = 8 + 2 = 10，十六进制A = 10；而十六进制10 = 16。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101031', '1', '计算机辅助设计的英文缩写是（ ）。', 'CAD', 'CAM', 'CAI', 'CAT', '-', '-', 'A', 'CAD即计算机辅助设计；CAM为计算机辅助制造，CAI为计算机辅助教学，CAT为计算机辅助测试。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101032', '3', '字长为32位的计算机，表示其CPU一次可以处理32位二进制数据。', '对', '错', '-', '-', '-', '-', 'A', '字长就是CPU一次能够处理的二进制位数，32位机一次可处理32位二进制数据。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101033', '2', '关于机器语言和汇编语言，下列说法正确的有（ ）。', '机器语言由二进制代码组成', '汇编语言用助记符表示指令', '汇编语言程序需要经过汇编才能执行', '机器语言程序的可读性最好', '机器语言与具体机器有关', '-', 'ABCE', '机器语言由二进制代码组成、与机器相关，可读性最差；汇编语言用助记符代替指令，需经汇编程序翻译成机器语言后才能执行。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101034', '1', '计算机中各部件之间传送信息的公共通道称为（ ）。', '接口', '总线', '插槽', '端口', '-', '-', 'B', '总线是计算机各部件之间传送信息的公共通道，按传送内容可分为数据总线、地址总线和控制总线。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101035', '3', '计算机的存储容量通常以字节（Byte）为基本单位来表示。', '对', '错', '-', '-', '-', '-', 'A', '存储容量以字节为基本单位，常用KB、MB、GB、TB等更大的单位表示。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0101', 'QC0101036', '2', '下列关于存储容量单位换算的式子中，正确的有（ ）。', '1 B = 8 bit', '1 KB = 1024 B', '1 MB = 1024 KB', '1 GB = 1000 MB', '1 TB = 1024 GB', '-', 'ABCE', '存储容量单位之间按2的10次方即1024进位，1 GB应等于1024 MB，而不是1000 MB。', 0, 0, 1);

-- C0102 第二章 操作系统与文件管理
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102001', '1', '操作系统是（ ）之间的接口。', '用户与计算机', '主机与外部设备', '源程序与目标程序', '硬盘与内存', '-', '-', 'A', '操作系统管理和控制计算机的软硬件资源，为用户提供使用计算机的界面，是用户与计算机之间的接口。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102002', '2', '下列文件名中，合法的有（ ）。', '学习 笔记.txt', 'data_01.csv', 'a*b.txt', '总结:一.txt', '成绩-2024.csv', '-', 'ABE', '文件名中不能包含 \ / : * ? " < > | 等字符，空格、下划线和连字符则可以使用，所以含“*”和“:”的文件名不合法。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102003', '1', '在常见的图形界面操作系统中，下列字符不能出现在文件名中的是（ ）。', '下划线“_”', '连字符“-”', '问号“?”', '空格', '-', '-', 'C', '问号“?”是通配符之一，不能用于文件名；下划线、连字符和空格都可以出现在文件名中。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102004', '3', '在同一个文件夹中，允许存在两个名称完全相同的文件。', '对', '错', '-', '-', '-', '-', 'B', '同一文件夹中的文件名必须唯一；不同文件夹中则可以存放同名文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102005', '1', '在搜索文件时，通配符“*”代表（ ）。', '任意一个字符', '任意多个字符（包括零个）', '一个数字', '一个空格', '-', '-', 'B', '“*”可以代表任意多个字符（也可以是零个字符），“?”代表任意一个字符。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102006', '1', '在资源管理器中，要选定多个不连续的文件，应按住（ ）键再逐个单击。', 'Shift', 'Alt', 'Tab', 'Ctrl', '-', '-', 'D', '按住Ctrl键逐个单击可以选定多个不连续的文件；按住Shift键单击则选定连续的一组文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102007', '3', '回收站中的文件可以通过“还原”命令恢复到原来的位置。', '对', '错', '-', '-', '-', '-', 'A', '从本地硬盘删除的文件先放入回收站，在回收站中选择“还原”即可把文件恢复到原来的文件夹。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102008', '2', '下列操作中，会把选中的内容放入剪贴板的有（ ）。', '复制（Ctrl+C）', '剪切（Ctrl+X）', '粘贴（Ctrl+V）', '删除（Delete）', '-', '-', 'AB', '复制和剪切都会把选中的内容送入剪贴板；粘贴是从剪贴板中取出内容，删除则不经过剪贴板。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102009', '1', '剪贴板是（ ）中的一块临时存储区域。', '内存', '硬盘', 'U盘', '光盘', '-', '-', 'A', '剪贴板是操作系统在内存中开辟的临时区域，用于在程序之间或程序内部交换信息。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102010', '1', '文件 ''readme.txt'' 的扩展名是（ ）。', 'readme', 'read', 'txt', 'me.txt', '-', '-', 'C', '文件名中最后一个圆点之后的部分是扩展名，''readme.txt'' 的扩展名是 txt，表示纯文本文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102011', '3', '删除某个程序的快捷方式后，该程序本身也会被删除。', '对', '错', '-', '-', '-', '-', 'B', '快捷方式只是指向对象的链接文件，删除快捷方式不会影响它所指向的程序或文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102012', '2', '操作系统的主要功能包括（ ）。', '处理器管理', '存储管理', '设备管理', '文件管理', '病毒查杀', '-', 'ABCD', '操作系统的主要功能是处理器管理、存储管理、设备管理、文件管理和作业管理；病毒查杀由专门的安全软件完成。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102013', '1', '在常见的图形界面操作系统中，关闭当前活动窗口或程序的快捷键通常是（ ）。', 'Alt+F4', 'Ctrl+A', 'Shift+F4', 'Ctrl+Z', '-', '-', 'A', 'Alt+F4用于关闭当前活动窗口或退出当前程序；Ctrl+A是全选，Ctrl+Z是撤销。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102014', '1', '撤销上一步操作的快捷键通常是（ ）。', 'Ctrl+Y', 'Ctrl+X', 'Ctrl+V', 'Ctrl+Z', '-', '-', 'D', 'Ctrl+Z用于撤销上一步操作；Ctrl+X是剪切，Ctrl+V是粘贴，Ctrl+Y通常用于恢复或重复操作。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102015', '3', '操作系统是计算机系统中最基本、最重要的系统软件。', '对', '错', '-', '-', '-', '-', 'A', '操作系统直接管理计算机的硬件和软件资源，其他软件都要在操作系统的支持下运行。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102016', '2', '下列情况中，被删除的文件不会进入回收站的有（ ）。', '删除U盘中的文件', '按Shift+Delete删除本地硬盘中的文件', '按Delete键删除本地硬盘中的文件', '删除网络共享文件夹中的文件', '-', '-', 'ABD', '回收站只接收从本地硬盘用常规方式删除的文件；移动存储器和网络位置上的文件，以及用Shift+Delete删除的文件都会被直接删除。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102017', '1', '下列关于快捷方式的说法中，正确的是（ ）。', '删除快捷方式会同时删除它所指向的程序', '快捷方式是指向对象的链接，删除它不影响原对象', '一个对象只能创建一个快捷方式', '快捷方式只能建立在桌面上', '-', '-', 'B', '快捷方式是指向程序、文件或文件夹的链接，可以建立多个，也可以放在任意文件夹中，删除它不会影响原对象。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102018', '3', '文件名 ''my notes.txt'' 中含有空格，因此不是合法的文件名。', '对', '错', '-', '-', '-', '-', 'B', '长文件名允许包含空格，''my notes.txt'' 是合法的文件名；不允许出现的是 \ / : * ? 等特殊字符。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102019', '1', '在文件路径“D:\资料\课程\notes.txt”中，文件 notes.txt 直接存放在（ ）文件夹中。', 'D:', '资料', '课程', 'notes', '-', '-', 'C', '路径从左到右逐级表示文件夹，文件名之前的最后一级文件夹“课程”就是文件所在的文件夹。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102020', '2', '下列属于文件常见属性的有（ ）。', '只读', '加粗', '隐藏', '存档', '-', '-', 'ACD', '只读、隐藏和存档都是文件的常见属性；“加粗”是文字的字符格式，不是文件属性。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102021', '3', '剪贴板中的内容在计算机关机后仍然会保留。', '对', '错', '-', '-', '-', '-', 'B', '剪贴板位于内存中，关机或重新启动后其中的内容就会丢失。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102022', '1', '按下（ ）组合键，可以不经过回收站而直接永久删除选中的文件。', 'Shift+Delete', 'Ctrl+Delete', 'Alt+Delete', 'Tab+Delete', '-', '-', 'A', '按Shift+Delete删除文件时，系统会提示是否永久删除，确认后文件不进入回收站。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102023', '1', '下列文件中，通常属于可执行程序文件的是（ ）。', 'photo.jpg', 'setup.exe', 'song.mp3', 'notes.txt', '-', '-', 'B', '扩展名为exe的文件一般是可执行程序；jpg是图像文件，mp3是音频文件，txt是文本文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102024', '3', '通配符“?”可以代表任意一个字符。', '对', '错', '-', '-', '-', '-', 'A', '在搜索文件时，“?”代表任意一个字符，“*”代表任意多个字符。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102025', '2', '下列属于操作系统类型的有（ ）。', '批处理操作系统', '分时操作系统', '实时操作系统', '网络操作系统', '编译操作系统', '-', 'ABCD', '按工作方式，操作系统可分为批处理、分时、实时、网络和分布式等类型，“编译操作系统”的说法并不存在。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102026', '1', '操作系统的主要功能不包括（ ）。', '处理器管理', '存储管理', '文件管理', '编译源程序', '-', '-', 'D', '编译源程序是编译程序（语言处理程序）的任务，不属于操作系统的功能。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102027', '3', '对磁盘进行格式化会清除磁盘上原有的全部数据。', '对', '错', '-', '-', '-', '-', 'A', '格式化会重新建立磁盘的文件系统结构，原有的文件和数据都将被清除，操作前应先备份。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102028', '2', '下列关于回收站的说法中，正确的有（ ）。', '回收站中的文件可以还原到原来的位置', '清空回收站后，其中的文件一般不能再用常规方法还原', '回收站占用的是硬盘空间', '回收站中的文件不占用任何磁盘空间', '-', '-', 'ABC', '回收站实际上是硬盘上的一块区域，其中的文件仍占用磁盘空间，可以还原；清空后就无法再用常规方法找回。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102029', '1', '在资源管理器中，按（ ）组合键可以选定当前文件夹中的全部文件和文件夹。', 'Ctrl+S', 'Ctrl+C', 'Ctrl+A', 'Ctrl+D', '-', '-', 'C', 'Ctrl+A是“全选”的快捷键，在资源管理器和大多数程序中都可以使用。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102030', '3', '桌面上可以同时打开多个窗口，但同一时刻通常只有一个是活动窗口。', '对', '错', '-', '-', '-', '-', 'A', '活动窗口是当前正在接收键盘和鼠标操作的窗口，其标题栏通常以醒目的颜色显示。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102031', '2', '下列关于文件夹操作的说法中，正确的有（ ）。', '可以在文件夹中新建子文件夹', '可以重命名文件夹', '可以把一个文件夹移动到另一个文件夹中', '正在被程序打开使用的文件一定可以被删除', '-', '-', 'ABC', '文件夹可以新建、重命名、复制和移动；正在被程序使用的文件往往被占用，系统会提示无法删除，需要先关闭相关程序。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102032', '2', '下列快捷键与其功能的对应关系中，正确的有（ ）。', 'Ctrl+C：复制', 'Ctrl+X：剪切', 'Ctrl+V：粘贴', 'Ctrl+S：全选', 'Ctrl+Z：撤销', '-', 'ABCE', 'Ctrl+S是“保存”的快捷键，“全选”应为Ctrl+A；其余四项对应正确。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102033', '1', '要查找所有以字母 a 开头、扩展名为 txt 的文件，应在搜索框中输入（ ）。', 'a?.txt', '*a.txt', 'a.*', 'a*.txt', '-', '-', 'D', '“a*”表示以a开头的任意文件名，“.txt”限定扩展名，因此应输入 a*.txt；a?.txt 只能匹配主文件名为两个字符的文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102034', '3', '文件的扩展名一旦确定就不能再修改。', '对', '错', '-', '-', '-', '-', 'B', '扩展名可以通过重命名修改，但修改后可能导致文件无法用原来的程序正常打开。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102035', '2', '关于文件扩展名，下列说法正确的有（ ）。', '扩展名通常用来表示文件的类型', '''photo.jpg'' 一般是图像文件', '''song.mp3'' 一般是音频文件', '修改扩展名就能真正改变文件的内容格式', '-', '-', 'ABC', '扩展名用来标识文件类型，jpg表示图像、mp3表示音频；仅修改扩展名并不会改变文件内部的数据格式。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0102', 'QC0102036', '3', '绝对路径是从根目录（或盘符）开始描述文件位置的路径。', '对', '错', '-', '-', '-', '-', 'A', '绝对路径从盘符或根目录开始逐级写出文件位置；相对路径则从当前文件夹开始描述。', 0, 0, 0.5);

-- C0103 第三章 办公软件应用：文字处理、电子表格与演示文稿综合练习
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103001', '1', '在文字处理软件中，保存当前文档的快捷键通常是（ ）。', 'Ctrl+O', 'Ctrl+S', 'Ctrl+N', 'Ctrl+P', '-', '-', 'B', 'Ctrl+S用于保存文档；Ctrl+O是打开，Ctrl+N是新建，Ctrl+P是打印。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103002', '1', '在文字处理软件中，能够快速复制文字格式的工具是（ ）。', '格式刷', '剪切', '橡皮擦', '查找', '-', '-', 'A', '格式刷可以把选定文字的格式复制到其他文字上，单击使用一次，双击可连续使用。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103003', '3', '在文字处理软件中，按Enter键会结束当前段落并产生一个新段落。', '对', '错', '-', '-', '-', '-', 'A', 'Enter键插入段落标记，结束当前段落并开始新的段落；只换行不分段可使用Shift+Enter。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103004', '2', '某班主任用电子表格软件管理全班40名学生的期末成绩：A列为学号，B列为姓名，C列至E列分别为语文、数学、英语成绩，F列为总分，G列为名次，数据位于第2行至第41行。他需要先算出每个学生的总分，再按总分从高到低给出名次，并把总分低于180分的学生醒目地标示出来以便家访。下列做法中，能够正确、高效地完成这些工作的有（ ）。', '在F2单元格中输入公式“=SUM(C2:E2)”，然后拖动填充柄把公式复制到F3至F41单元格', '在G2单元格中输入公式“=RANK(F2,$F$2:$F$41)”，再向下填充到G41，得到每个学生的名次', '选中F2:F41区域，设置条件格式，规则为“单元格值小于180”时以红色底纹显示', '在G2单元格中输入公式“=RANK(F2,F2:F41)”，再向下填充到G41，得到每个学生的名次', '逐个查看每个学生的总分，手工把不及格学生的姓名改成红色字体', '-', 'ABC', 'SUM求和后用填充柄复制公式最高效；RANK的比较区域必须用绝对引用，否则向下填充时区域会跟着下移而出错；条件格式能自动标示低分，手工逐个修改既慢又容易遗漏。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103005', '1', '在文字处理软件中，要在每一页顶部显示相同的文字（如书名），应设置（ ）。', '脚注', '页脚', '页眉', '尾注', '-', '-', 'C', '页眉位于页面顶部，页脚位于页面底部，设置后在每一页的相同位置显示。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103006', '3', '在电子表格中，单元格地址“B3”表示第B行第3列的单元格。', '对', '错', '-', '-', '-', '-', 'B', '单元格地址由列标和行号组成，字母是列标、数字是行号，B3表示第B列与第3行交叉处的单元格。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103007', '1', '在电子表格中，单元格地址“C5”表示（ ）。', '第3行第5列', '第C行第5列', '第5行第4列', '第5行第3列', '-', '-', 'D', '单元格地址由列标和行号组成，C5表示第C列（即第3列）与第5行交叉处的单元格。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103008', '2', '在文字处理软件中，下列属于字符格式设置的有（ ）。', '字体', '字号', '字形（加粗、倾斜等）', '行距', '字体颜色', '-', 'ABCE', '字体、字号、字形和颜色都是针对字符设置的格式；行距属于段落格式。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103009', '1', '在电子表格中输入公式时，必须先输入（ ）。', '=', ':', '''', '#', '-', '-', 'A', '公式应以等号“=”开头，系统据此把输入的内容识别为公式并计算出结果。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103010', '1', '电子表格中，公式“=SUM(A1:A4)”的作用是（ ）。', '求A1和A4两个单元格之和', '求A1到A4的平均值', '求A1到A4四个单元格之和', '统计A1到A4中数值的个数', '-', '-', 'C', '冒号表示连续区域，A1:A4包括A1、A2、A3、A4四个单元格，SUM函数对它们求和。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103011', '3', '演示文稿中的“动画”用于设置幻灯片内对象的进入、强调等效果，“切换”用于设置幻灯片之间的过渡效果。', '对', '错', '-', '-', '-', '-', 'A', '动画作用于幻灯片内部的文字、图片等对象，切换作用于从一张幻灯片到下一张幻灯片的过渡。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103012', '2', '下列属于段落格式设置的有（ ）。', '字号', '对齐方式', '首行缩进', '段前、段后间距', '-', '-', 'BCD', '对齐方式、缩进和段落间距都是段落格式；字号属于字符格式。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103013', '1', '在电子表格中，若单元格显示“#######”，通常表示（ ）。', '列宽不够，无法完整显示数字或日期', '公式有语法错误', '引用了不存在的单元格', '除数为零', '-', '-', 'A', '当数字或日期的宽度超过列宽时，单元格会显示一串“#”号，适当加大列宽即可正常显示。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103014', '3', '在文字处理软件中，“格式刷”只能复制一次格式，无法连续使用。', '对', '错', '-', '-', '-', '-', 'B', '双击格式刷按钮后可以连续多次复制格式，按Esc键或再次单击格式刷即可结束。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103015', '1', '在电子表格中，单元格的绝对引用写法是（ ）。', 'A1', '$A1', 'A$1', '$A$1', '-', '-', 'D', '在列标和行号前都加“$”是绝对引用，复制公式时地址保持不变；只加一处的是混合引用。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103016', '2', '在电子表格中，关于工作簿和工作表，下列说法正确的有（ ）。', '一个工作表可以同时属于多个工作簿', '一个工作簿可以包含多个工作表', '工作表可以重命名', '工作表可以插入和删除', '-', '-', 'BCD', '工作簿是电子表格文件，可包含多个工作表，工作表可以插入、删除和重命名；一个工作表只属于一个工作簿。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103017', '1', '在单元格中输入 ''0571（以英文单引号开头）后，该内容将被当作（ ）处理。', '数值', '文本', '日期', '公式', '-', '-', 'B', '以英文单引号开头输入的内容会被当作文本，因此开头的0得以保留，单引号本身不会显示在单元格中。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103018', '3', '在电子表格中，拖动单元格右下角的填充柄可以快速填充序列或复制公式。', '对', '错', '-', '-', '-', '-', 'A', '填充柄是选定区域右下角的小方块，拖动它可以复制数据、填充等差序列或复制公式。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103019', '1', '在演示文稿软件中，从第一张幻灯片开始放映的快捷键通常是（ ）。', 'F1', 'F7', 'F5', 'F12', '-', '-', 'C', '按F5从第一张幻灯片开始放映，按Shift+F5则从当前幻灯片开始放映。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103020', '2', '在演示文稿中，可以插入到幻灯片中的对象有（ ）。', '图片', '表格', '音频', '视频', '图表', '-', 'ABCDE', '幻灯片中可以插入图片、表格、音频、视频、图表等多种对象，使演示内容更加丰富。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103021', '1', '在演示文稿中，要让所有幻灯片统一显示相同的徽标和背景，最方便的方法是修改（ ）。', '单张幻灯片', '幻灯片母版', '备注页', '讲义', '-', '-', 'B', '幻灯片母版决定了所有基于它的幻灯片的统一格式，在母版中放置徽标和背景后所有幻灯片都会显示。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103022', '2', '在文字处理软件中，下列说法正确的有（ ）。', '可以在文档中插入图片、表格和艺术字', '不能为文档设置页码', '可以把页面中的正文设置为多栏排版', '可以进行拼写和语法检查', '-', '-', 'ACD', '文字处理软件支持图文混排、分栏排版和拼写语法检查，也可以在页眉页脚中插入页码。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103023', '3', '在文字处理软件中，插入“分页符”可以强制从新的一页开始输入后续内容。', '对', '错', '-', '-', '-', '-', 'A', '分页符用于人工分页，插入点之后的内容会移到下一页的开头。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103024', '1', '在演示文稿中，设置幻灯片与幻灯片之间的过渡效果应使用（ ）功能。', '动画', '超链接', '排练计时', '切换', '-', '-', 'D', '“切换”用于设置幻灯片之间的过渡效果；“动画”用于幻灯片内部对象的效果。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103025', '2', '在电子表格中，关于“排序”和“筛选”，下列说法正确的有（ ）。', '排序可以按升序或降序进行', '可以按多个关键字排序', '自动筛选后，不满足条件的行被隐藏而不是删除', '筛选操作会永久删除不满足条件的数据', '-', '-', 'ABC', '排序可按升序或降序并支持多个关键字；筛选只是暂时隐藏不满足条件的行，取消筛选后数据会重新显示。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103026', '1', '电子表格中，函数“=AVERAGE(B2:B6)”的作用是（ ）。', '求和', '求最大值', '求平均值', '计数', '-', '-', 'C', 'AVERAGE函数用于计算参数的算术平均值，这里求B2到B6五个单元格的平均值。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103027', '3', '在演示文稿中，被设置为“隐藏”的幻灯片在放映时不会显示，但仍保存在文件中。', '对', '错', '-', '-', '-', '-', 'A', '隐藏幻灯片只在放映时跳过，编辑时仍然可见，也不会从文件中删除。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103028', '1', '在文字处理软件中，打开“替换”功能的快捷键通常是（ ）。', 'Ctrl+F', 'Ctrl+G', 'Ctrl+R', 'Ctrl+H', '-', '-', 'D', 'Ctrl+H打开“查找和替换”对话框的“替换”选项卡；Ctrl+F用于查找，Ctrl+G用于定位。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103029', '2', '在文字处理软件中，关于页眉和页脚，下列说法正确的有（ ）。', '页眉位于页面顶部', '页眉和页脚中只能输入文字，不能插入图片', '页脚中可以插入页码', '可以设置首页的页眉页脚与其他页不同', '-', '-', 'ACD', '页眉在页面顶部、页脚在底部，其中可以插入页码、日期和图片，还可以设置首页不同或奇偶页不同。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103030', '3', '电子表格中，函数COUNT用于计算区域内所有数值之和。', '对', '错', '-', '-', '-', '-', 'B', 'COUNT用于统计区域中包含数值的单元格个数，求和应使用SUM函数。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103031', '1', '在文字处理软件中，要让段落的第一行比其余各行缩进两个字符，应设置（ ）。', '悬挂缩进', '首行缩进', '左缩进', '右缩进', '-', '-', 'B', '首行缩进只作用于段落的第一行，中文文档通常设置为首行缩进2字符。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103032', '2', '演示文稿放映过程中，可以结束放映的操作有（ ）。', '按空格键', '按Esc键', '按Enter键', '在右键菜单中选择“结束放映”', '-', '-', 'BD', '按Esc键或在右键菜单中选择“结束放映”都能结束放映；空格键和Enter键用于切换到下一步。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103033', '3', '在文字处理软件中，页边距是指正文区域与纸张边缘之间的距离。', '对', '错', '-', '-', '-', '-', 'A', '页边距包括上、下、左、右四个方向，用于确定正文在纸张上的位置。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103034', '3', '电子表格中，一个单元格只能存放数值，不能存放文字。', '对', '错', '-', '-', '-', '-', 'B', '单元格可以存放数值、文本、日期、公式等多种类型的数据。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103035', '2', '在电子表格中，把D3单元格中的公式“=$B$2*C3”复制到D4后，下列说法正确的有（ ）。', 'D4中的公式变为“=$B$2*C4”', '$B$2是绝对引用，复制后保持不变', 'C3是相对引用，复制后随位置变化', 'D4中的公式变为“=$B$3*C4”', '-', '-', 'ABC', '公式向下复制一行时，相对引用C3变为C4，绝对引用$B$2保持不变，所以新公式为“=$B$2*C4”。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0103', 'QC0103036', '3', '演示文稿只能按幻灯片的先后顺序依次放映，不能跳转到指定的幻灯片。', '对', '错', '-', '-', '-', '-', 'B', '放映时可以通过超链接、动作按钮或右键菜单中的定位功能跳转到任意一张幻灯片。', 0, 0, 0.5);

-- E0101 模拟试卷（一）
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101001', '1', '计算机中，1 MB 等于（ ）。', '1000 KB', '1024 KB', '1024 B', '1000 B', '-', '-', 'B', '存储容量单位按1024进位，1 MB = 1024 KB = 1024×1024 B。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101002', '2', '下列关于内存储器的说法中，正确的有（ ）。', '内存储器包括RAM和ROM', '内存容量通常比硬盘大', 'CPU可以直接访问内存', '内存的存取速度比硬盘快', '-', '-', 'ACD', '内存由RAM和ROM组成，CPU可以直接访问，速度比硬盘快得多，但容量一般比硬盘小。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101003', '1', '下列各数中，数值最大的是（ ）。', '二进制数 1111', '八进制数 17', '十进制数 16', '十六进制数 E', '-', '-', 'C', '二进制1111 = 15，八进制17 = 15，十六进制E = 14，因此十进制数16最大。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101004', '3', 'bit（位）是计算机中表示信息的最小单位。', '对', '错', '-', '-', '-', '-', 'A', '一个二进制位只能表示0或1，是计算机中最小的信息单位；存储容量的基本单位是字节。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101005', '1', '第二代电子计算机采用的主要逻辑元件是（ ）。', '电子管', '晶体管', '中小规模集成电路', '超大规模集成电路', '-', '-', 'B', '第一代用电子管，第二代用晶体管，第三代用中小规模集成电路，第四代用大规模和超大规模集成电路。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101006', '2', '下列设备中，属于输出设备的有（ ）。', '显示器', '打印机', '音箱', '键盘', '绘图仪', '-', 'ABCE', '显示器、打印机、音箱和绘图仪都把计算机处理的结果送出，属于输出设备；键盘是输入设备。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101007', '1', '下列软件中，属于应用软件的是（ ）。', '操作系统', '编译程序', '财务管理软件', '数据库管理系统', '-', '-', 'C', '财务管理软件是为特定用途编写的应用软件；操作系统、编译程序和数据库管理系统属于系统软件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101008', '3', '通过修改扩展名，可以把任何文件转换成另一种格式。', '对', '错', '-', '-', '-', '-', 'B', '修改扩展名只改变文件名，并不改变文件内部的数据，真正转换格式需要使用相应的软件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101009', '1', '在资源管理器中选定连续的多个文件，可先单击第一个文件，再按住（ ）键单击最后一个文件。', 'Ctrl', 'Shift', 'Alt', 'Tab', '-', '-', 'B', '按住Shift键单击可以选定两次单击之间的连续区域；按住Ctrl键则用于选定不连续的多个文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101010', '2', '下列文件操作中，可以通过鼠标拖动完成的有（ ）。', '修改文件内容', '移动文件', '复制文件', '创建快捷方式', '-', '-', 'BCD', '拖动可移动文件，按住Ctrl拖动可复制，用右键拖动可在菜单中选择创建快捷方式；修改文件内容需要用相应程序打开。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101011', '3', '在电子表格中，公式中的相对引用地址在复制公式时会随位置改变。', '对', '错', '-', '-', '-', '-', 'A', '相对引用记录的是与公式所在单元格的相对位置，复制到别处时地址会相应调整。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101012', '1', '文件 ''report.bak'' 的扩展名 bak 通常表示（ ）。', '备份文件', '可执行文件', '图像文件', '音频文件', '-', '-', 'A', 'bak是backup（备份）的缩写，许多软件在保存时会生成扩展名为bak的备份文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101013', '2', '在文字处理软件中，可以对表格进行的操作有（ ）。', '插入行或列', '合并单元格', '拆分单元格', '设置边框和底纹', '-', '-', 'ABCD', '文字处理软件中的表格可以插入或删除行列，合并与拆分单元格，并设置边框和底纹。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101014', '1', '电子表格中，公式“=MAX(A1:A10)”的作用是（ ）。', '求最小值', '求平均值', '求和', '求最大值', '-', '-', 'D', 'MAX函数返回一组数值中的最大值，MIN函数返回最小值。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101015', '3', 'ROM中的信息可以由用户随时改写。', '对', '错', '-', '-', '-', '-', 'B', 'ROM是只读存储器，正常工作时只能读出不能随意写入，常用来存放固化的程序。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101016', '1', '在文字处理软件中，打印当前文档的快捷键通常是（ ）。', 'Ctrl+P', 'Ctrl+O', 'Ctrl+N', 'Ctrl+E', '-', '-', 'A', 'Ctrl+P打开打印设置；Ctrl+O是打开，Ctrl+N是新建，Ctrl+E是居中对齐。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101017', '2', '关于电子表格中的图表，下列说法正确的有（ ）。', '图表可以根据工作表中的数据生成', '常见的图表类型有柱形图、折线图、饼图等', '源数据修改后，图表会随之自动更新', '图表一旦生成，就不能再更改类型', '-', '-', 'ABC', '图表根据工作表数据生成，并与源数据保持联动；生成后仍可更改图表类型、标题和样式。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101018', '3', '文字处理软件通常提供“字数统计”功能，可以查看文档的字数。', '对', '错', '-', '-', '-', '-', 'A', '通过“字数统计”可以查看文档或选定内容的字数、字符数、段落数等信息。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101019', '1', '电子表格中，若A1单元格的值为10，B1单元格的值为20，则公式“=IF(A1>B1,"多","少")”的结果是（ ）。', '10', '多', '少', 'FALSE', '-', '-', 'C', 'IF函数在条件成立时返回第二个参数，否则返回第三个参数；10>20不成立，因此结果为“少”。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101020', '2', '下列数值中，等于十进制数 16 的有（ ）。', '二进制数 10000', '二进制数 1111', '八进制数 20', '十六进制数 10', '-', '-', 'ACD', '二进制10000 = 16，八进制20 = 2×8 = 16，十六进制10 = 16；二进制1111 = 15。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101021', '3', '汇编语言属于高级语言。', '对', '错', '-', '-', '-', '-', 'B', '汇编语言使用助记符代替机器指令，仍然面向具体机器，属于低级语言。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101022', '1', '在常见的图形界面操作系统中，用于临时存放从硬盘删除的文件的是（ ）。', '剪贴板', '任务栏', '资源管理器', '回收站', '-', '-', 'D', '从本地硬盘删除的文件会暂时存放在回收站中，需要时可以还原。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101023', '2', '下列关于演示文稿的说法中，正确的有（ ）。', '放映时不能使用鼠标', '可以为幻灯片中的对象设置动画效果', '可以使用排练计时实现自动放映', '可以为幻灯片添加备注', '-', '-', 'BCD', '演示文稿可以设置动画、排练计时和备注；放映时也可以用鼠标单击切换或使用右键菜单。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101024', '3', '演示文稿放映过程中，按Esc键可以结束放映。', '对', '错', '-', '-', '-', '-', 'A', '在放映过程中按Esc键会立即结束放映并返回编辑状态。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101025', '2', '下列关于“存储程序”原理的说法中，正确的有（ ）。', '按照该原理，程序必须由操作人员逐条手工输入才能执行', '程序和数据都以二进制形式存放在存储器中', '计算机按程序中的指令自动执行', '它是现代计算机的基本工作原理', '-', '-', 'BCD', '存储程序原理要求事先把程序和数据存入存储器，再由计算机自动执行，不需要人工逐条干预。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0101', 'QE0101026', '3', '设置了“隐藏”属性的文件在任何设置下都无法被看到。', '对', '错', '-', '-', '-', '-', 'B', '在文件夹选项中勾选“显示隐藏的文件”后，具有隐藏属性的文件就会显示出来。', 0, 0, 0.5);

-- E0102 模拟试卷（二）
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102001', '1', '微型计算机的核心部件是（ ）。', '显示器', '键盘', '微处理器（CPU）', '硬盘', '-', '-', 'C', '微处理器是微型计算机的核心，负责执行指令、进行运算和控制各部件协调工作。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102002', '3', '计算机软件分为系统软件和应用软件两大类。', '对', '错', '-', '-', '-', '-', 'A', '系统软件负责管理和维护计算机，应用软件用于解决具体问题，二者共同构成软件系统。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102003', '2', '下列关于总线的说法中，正确的有（ ）。', '按传送内容可分为数据总线、地址总线和控制总线', '总线是各部件之间传送信息的公共通道', '总线只用于连接键盘和鼠标', '地址总线的宽度决定了CPU能直接访问的内存空间大小', '-', '-', 'ABD', '总线连接计算机的各个部件，分为数据、地址和控制总线；地址总线有多少位，决定了可寻址的内存范围。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102004', '1', '十进制数 100 转换为二进制数是（ ）。', '1100100', '1010100', '1100010', '1001100', '-', '-', 'A', '100 = 64 + 32 + 4，对应二进制 1100100。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102005', '1', '计算机辅助教学的英文缩写是（ ）。', 'CAD', 'CAM', 'CAT', 'CAI', '-', '-', 'D', 'CAI即计算机辅助教学；CAD是辅助设计，CAM是辅助制造，CAT是辅助测试。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102006', '3', '硬盘属于内存储器。', '对', '错', '-', '-', '-', '-', 'B', '硬盘是外存储器，容量大、断电后数据不丢失，但速度比内存慢，CPU不能直接访问。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102007', '2', '下列属于计算机发展趋势的有（ ）。', '巨型化', '微型化', '网络化', '智能化', '-', '-', 'ABCD', '计算机的发展趋势通常概括为巨型化、微型化、网络化和智能化四个方面。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102008', '1', '在常见的图形界面操作系统中，复制选定内容的快捷键是（ ）。', 'Ctrl+V', 'Ctrl+C', 'Ctrl+X', 'Ctrl+Z', '-', '-', 'B', 'Ctrl+C用于复制，Ctrl+X用于剪切，Ctrl+V用于粘贴，Ctrl+Z用于撤销。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102009', '2', '在资源管理器中，文件和文件夹的显示方式（视图）可以有（ ）。', '加密', '大图标', '列表', '详细信息', '-', '-', 'BCD', '资源管理器的视图有大图标、小图标、列表、详细信息等；“加密”是一种安全操作，不是显示方式。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102010', '3', '操作系统负责管理和分配计算机的软硬件资源。', '对', '错', '-', '-', '-', '-', 'A', '处理器、内存、外部设备和文件等资源都由操作系统统一管理和分配。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102011', '1', '下列字符中，可以出现在文件名中的是（ ）。', '*', '|', '_', '?', '-', '-', 'C', '下划线可以出现在文件名中，星号、竖线和问号都是不允许使用的字符。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102012', '2', '下列关于剪贴板的说法中，正确的有（ ）。', '剪贴板是内存中的一块区域', '执行“剪切”后，选中内容被放入剪贴板', '关机后剪贴板中的内容会丢失', '剪贴板中的内容只能粘贴一次', '-', '-', 'ABC', '剪贴板位于内存中，复制或剪切的内容可以多次粘贴，直到被新内容替换或关机为止。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102013', '1', '在文字处理软件中，将选定段落设置为居中对齐的快捷键通常是（ ）。', 'Ctrl+E', 'Ctrl+L', 'Ctrl+R', 'Ctrl+J', '-', '-', 'A', 'Ctrl+E为居中对齐，Ctrl+L为左对齐，Ctrl+R为右对齐，Ctrl+J为两端对齐。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102014', '3', '在文件名中可以使用英文冒号“:”。', '对', '错', '-', '-', '-', '-', 'B', '冒号用于表示盘符（如“D:”），不能出现在文件名中。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102015', '2', '在文字处理软件中，下列操作能够选定整篇文档的有（ ）。', '按Ctrl+A', '在文档左侧的选定栏中连续三击鼠标左键', '单击某个字', '双击某个词', '-', '-', 'AB', 'Ctrl+A和在选定栏中三击都可以选定整篇文档；单击只定位插入点，双击只选定一个词。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102016', '1', '电子表格中，工作表的行号用（ ）表示。', '字母', '数字', '汉字', '符号', '-', '-', 'B', '工作表的列标用字母表示（A、B、C……），行号用数字表示（1、2、3……）。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102017', '3', '电子表格中，$A$1属于混合引用。', '对', '错', '-', '-', '-', '-', 'B', '$A$1的行号和列标前都有“$”，是绝对引用；$A1或A$1才是混合引用。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102018', '1', '电子表格中，单元格B2中的公式为“=A1+A2”，把它复制到C2后，公式变为（ ）。', '=A1+A2', '=B1+B2', '=B2+B3', '=A2+A3', '-', '-', 'B', '公式向右复制一列，相对引用的列标都加1，行号不变，因此变为“=B1+B2”。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102019', '2', '在电子表格中，下列区域表示方法正确的有（ ）。', 'A1:C5', 'B2:B10', 'A1-C5', 'D3:F3', '-', '-', 'ABD', '单元格区域用冒号连接左上角和右下角单元格表示，“A1-C5”不是正确的区域写法。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102020', '1', '在演示文稿中，从当前幻灯片开始放映的快捷键通常是（ ）。', 'F5', 'Ctrl+F5', 'Shift+F5', 'Alt+F5', '-', '-', 'C', 'Shift+F5从当前幻灯片开始放映，F5则从第一张幻灯片开始放映。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102021', '3', '在文字处理软件中，使用“另存为”可以把文档以新的文件名或新的位置保存。', '对', '错', '-', '-', '-', '-', 'A', '“另存为”会生成一个新文件，原来的文件保持不变。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102022', '2', '在演示文稿软件中，常见的视图有（ ）。', '普通视图', '幻灯片浏览视图', '阅读视图', '备注页视图', '源代码视图', '-', 'ABCD', '演示文稿软件一般提供普通、幻灯片浏览、阅读和备注页等视图，不提供“源代码视图”。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102023', '1', '下列存储器中，断电后信息会丢失的是（ ）。', 'ROM', '硬盘', '光盘', 'RAM', '-', '-', 'D', 'RAM中的信息依靠电源维持，断电即丢失；ROM、硬盘和光盘中的信息断电后仍然保留。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102024', '3', '修改幻灯片母版会影响所有使用该母版的幻灯片。', '对', '错', '-', '-', '-', '-', 'A', '母版统一控制幻灯片的版式、背景和文字格式，修改后相关幻灯片会一起改变。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102025', '2', '在电子表格中，下列输入会被当作文本处理的有（ ）。', '以英文单引号开头输入的 ''2024', '张三', '123', '3.14', '-', '-', 'AB', '以单引号开头的数字和汉字都被当作文本；123和3.14会被识别为数值。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0102', 'QE0102026', '3', '二进制数只有0和1两个数码。', '对', '错', '-', '-', '-', '-', 'A', '二进制逢二进一，只使用0和1两个数码。', 0, 0, 0.5);

-- C0201 第一章 计算机网络基础
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201001', '1', '计算机网络最基本的功能是（ ）。', '数据通信和资源共享', '提高运算速度', '防范计算机病毒', '进行文字处理', '-', '-', 'A', '计算机网络把分散的计算机连接起来，其最基本的功能是实现数据通信和资源共享。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201002', '1', '按照覆盖的地理范围，计算机网络可分为（ ）。', '星型网、环型网和总线型网', '有线网和无线网', '局域网、城域网和广域网', '公用网和专用网', '-', '-', 'C', '按覆盖范围分为局域网、城域网和广域网；按拓扑结构分为星型、环型、总线型等。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201003', '3', '局域网的英文缩写是LAN。', '对', '错', '-', '-', '-', '-', 'A', 'LAN是Local Area Network的缩写，城域网为MAN，广域网为WAN。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201004', '2', '常见的网络拓扑结构有（ ）。', '星型', '总线型', '环型', '树型', '网状型', '立方型', 'ABCDE', '常见的网络拓扑结构有星型、总线型、环型、树型和网状型，“立方型”不是常用的网络拓扑结构。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201005', '1', 'OSI参考模型共分为（ ）层。', '4', '5', '6', '7', '-', '-', 'D', 'OSI参考模型自下而上分为物理层、数据链路层、网络层、传输层、会话层、表示层和应用层，共7层。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201006', '3', '在OSI参考模型中，物理层位于最高层。', '对', '错', '-', '-', '-', '-', 'B', '物理层是OSI参考模型的最底层，最高层是应用层。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201007', '1', '在OSI参考模型中，负责路由选择的是（ ）。', '物理层', '数据链路层', '网络层', '传输层', '-', '-', 'C', '网络层负责在不同网络之间选择合适的路径转发数据分组，即路由选择。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201008', '2', 'TCP/IP参考模型包括（ ）。', '应用层', '传输层', '网际层（网络层）', '网络接口层', '会话层', '-', 'ABCD', 'TCP/IP模型分为应用层、传输层、网际层和网络接口层四层；会话层属于OSI参考模型。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201009', '1', 'IPv4地址由（ ）位二进制数组成。', '16', '32', '64', '128', '-', '-', 'B', 'IPv4地址长度为32位，通常分成4段，每段8位，用点分十进制表示。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201010', '3', '交换机可以根据MAC地址转发数据帧。', '对', '错', '-', '-', '-', '-', 'A', '交换机工作在数据链路层，通过学习MAC地址表把数据帧只转发到目标端口。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201011', '1', 'IPv6地址的长度是（ ）位。', '32', '48', '64', '128', '-', '-', 'D', 'IPv6地址长度为128位，可以提供远多于IPv4的地址数量。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201012', '2', '下列属于有线传输介质的有（ ）。', '双绞线', '微波', '同轴电缆', '红外线', '光纤', '-', 'ACE', '双绞线、同轴电缆和光纤是有线传输介质；微波和红外线通过空间传播，属于无线传输介质。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201013', '1', '网卡的MAC地址（物理地址）长度为（ ）位。', '32', '48', '64', '128', '-', '-', 'B', 'MAC地址长度为48位，通常写成6组十六进制数，如 00-1A-2B-3C-4D-5E。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201014', '3', 'IP地址 192.168.1.300 是一个合法的IPv4地址。', '对', '错', '-', '-', '-', '-', 'B', 'IPv4地址每段的取值范围是0～255，300超出了范围，所以该地址不合法。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201015', '1', '下列IP地址中，属于C类地址的是（ ）。', '10.1.1.1', '172.16.0.1', '192.168.1.10', '127.0.0.1', '-', '-', 'C', 'C类地址第一段的范围是192～223；10开头的是A类，172.16开头的是B类，127开头的用于回环测试。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201016', '2', '下列关于局域网的说法中，正确的有（ ）。', '通常覆盖一个国家甚至一个大洲', '覆盖范围较小，一般在一栋楼或一个园区内', '数据传输速率较高', '误码率较低', '-', '-', 'BCD', '局域网覆盖范围小，传输速率高、误码率低；覆盖一个国家或大洲的是广域网。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201017', '3', '光纤利用光信号传输数据，不受电磁干扰的影响。', '对', '错', '-', '-', '-', '-', 'A', '光纤以光脉冲传输信号，抗电磁干扰能力强、带宽大，适合远距离传输。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201018', '1', '下列传输介质中，抗电磁干扰能力最强、传输距离最远的是（ ）。', '光纤', '双绞线', '同轴电缆', '电话线', '-', '-', 'A', '光纤传输的是光信号，不受电磁干扰，衰减小，传输距离远。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201019', '2', '下列IP地址中，书写格式正确的有（ ）。', '192.168.1.1', '10.0.0.256', '172.16.8.8', '202.96.0.1', '192.168.1', '-', 'ACD', 'IPv4地址由4段组成，每段取值0～255；10.0.0.256有一段超出范围，192.168.1只有3段，都不正确。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201020', '1', '以一台中央设备为中心，其他节点都与它直接相连的网络拓扑结构是（ ）。', '总线型', '星型', '环型', '网状型', '-', '-', 'B', '星型拓扑中各节点都通过独立线路连接到中央设备（如交换机），结构简单、便于管理。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201021', '3', '在环型拓扑中，各节点都连接在一条公共总线上。', '对', '错', '-', '-', '-', '-', 'B', '环型拓扑中各节点首尾相连形成闭合环路；所有节点连在同一条公共线路上的是总线型拓扑。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201022', '1', '在网络中用来连接不同网络、并根据IP地址转发数据包的设备是（ ）。', '集线器', '中继器', '交换机', '路由器', '-', '-', 'D', '路由器工作在网络层，根据IP地址和路由表为数据包选择路径，用于连接不同的网络。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201023', '2', '下列设备中，工作在OSI参考模型物理层或数据链路层的有（ ）。', '集线器', '中继器', '交换机', '路由器', '-', '-', 'ABC', '集线器和中继器工作在物理层，交换机工作在数据链路层，路由器工作在网络层。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201024', '3', 'UDP是一种面向连接的、可靠的传输协议。', '对', '错', '-', '-', '-', '-', 'B', 'UDP是无连接、不保证可靠交付的传输协议，开销小、速度快；面向连接且可靠的是TCP。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201025', '1', '数据传输速率的单位bps表示（ ）。', '每秒传输的字节数', '每秒传输的二进制位数', '每分钟传输的字符数', '每秒传输的数据包数', '-', '-', 'B', 'bps即bit per second，表示每秒传输的二进制位数。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201026', '2', '下列关于IPv6的说法中，正确的有（ ）。', '地址长度与IPv4相同', '地址长度为128位', '可提供比IPv4多得多的地址', '通常用冒号分隔的十六进制数表示', '-', '-', 'BCD', 'IPv6地址长度为128位，远多于IPv4的32位，一般写成8组用冒号分隔的十六进制数。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201027', '3', '同一局域网中的两台计算机不能设置相同的IP地址。', '对', '错', '-', '-', '-', '-', 'A', 'IP地址在同一网络中必须唯一，两台计算机使用相同的IP地址会发生地址冲突。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201028', '1', '在TCP/IP协议中，提供可靠的、面向连接的传输服务的是（ ）。', 'IP', 'UDP', 'TCP', 'ARP', '-', '-', 'C', 'TCP在传输前建立连接，并通过确认和重传机制保证数据可靠、有序地到达。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201029', '2', '计算机网络的主要功能包括（ ）。', '数据通信', '资源共享', '分布式处理', '提高系统的可靠性', '-', '-', 'ABCD', '计算机网络可以实现数据通信、资源共享和分布式处理，还可以通过互为备份提高系统的可靠性。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201030', '3', '子网掩码用于区分IP地址中的网络部分和主机部分。', '对', '错', '-', '-', '-', '-', 'A', '子网掩码中为1的位对应网络部分，为0的位对应主机部分，与IP地址按位与运算可得网络地址。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201031', '1', 'IP地址为 192.168.1.25、子网掩码为 255.255.255.0 的主机，所在的网络地址是（ ）。', '192.168.1.0', '192.168.0.0', '192.168.1.255', '255.255.255.0', '-', '-', 'A', '把IP地址与子网掩码按位进行“与”运算，得到网络地址 192.168.1.0。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201032', '2', '网络协议的三要素是（ ）。', '语法', '速率', '语义', '时序（同步）', '-', '-', 'ACD', '网络协议由语法、语义和时序（同步）三个要素组成，分别规定数据格式、控制信息的含义和事件的先后顺序。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201033', '3', '广域网的覆盖范围通常比局域网小。', '对', '错', '-', '-', '-', '-', 'B', '广域网可以覆盖一个城市、国家乃至全球，覆盖范围远大于局域网。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201034', '1', '把IP地址解析为对应MAC地址的协议是（ ）。', 'DNS', 'DHCP', 'FTP', 'ARP', '-', '-', 'D', 'ARP（地址解析协议）根据IP地址查询对应的MAC地址；DNS则把域名解析为IP地址。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201035', '2', '下列关于DHCP的说法中，正确的有（ ）。', '可以为网络中的计算机自动分配IP地址', '用于把域名解析为IP地址', '可以同时下发子网掩码、默认网关和DNS服务器地址', '使用DHCP后，计算机无需手工配置IP地址', '-', '-', 'ACD', 'DHCP用于自动分配IP地址及相关网络参数，免去手工配置；域名解析是DNS的功能。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0201', 'QC0201036', '3', '双绞线是一种无线传输介质。', '对', '错', '-', '-', '-', '-', 'B', '双绞线由两根相互绞合的铜导线组成，是最常用的有线传输介质。', 0, 0, 0.5);

-- C0202 第二章 互联网应用
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202001', '1', 'WWW服务使用的主要协议是（ ）。', 'FTP', 'HTTP', 'SMTP', 'TELNET', '-', '-', 'B', 'WWW服务基于超文本传输协议HTTP，浏览器通过HTTP（或HTTPS）向服务器请求网页。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202002', '3', '一个IP地址只能对应一个域名。', '对', '错', '-', '-', '-', '-', 'B', '一个IP地址可以对应多个域名（如多个网站共用一台服务器），一个域名也可以解析到多个IP地址。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202003', '1', '把域名转换为IP地址的系统是（ ）。', 'DNS', 'DHCP', 'FTP', 'ARP', '-', '-', 'A', 'DNS（域名系统）负责把便于记忆的域名解析成计算机通信所需的IP地址。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202004', '2', '下列协议中，常用于接收电子邮件的有（ ）。', 'POP3', 'IMAP', 'SMTP', 'FTP', '-', '-', 'AB', 'POP3和IMAP用于从邮件服务器接收邮件，SMTP用于发送邮件，FTP用于文件传输。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202005', '1', '在网址“http://www.example.com/index.htm”中，“http”表示（ ）。', '主机名', '文件名', '协议', '路径', '-', '-', 'C', 'URL的一般格式为“协议://主机名/路径/文件名”，开头的http表示使用超文本传输协议。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202006', '3', '电子邮件的附件可以是文档、图片、压缩包等多种类型的文件。', '对', '错', '-', '-', '-', '-', 'A', '附件可以是任意类型的文件，但邮件服务器通常对附件大小有限制。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202007', '1', '在电子邮件地址 user@example.com 中，“example.com”表示（ ）。', '用户名', '协议名', '邮件主题', '邮件服务器所在的域名', '-', '-', 'D', '电子邮件地址的格式为“用户名@域名”，@后面是邮件服务器所在的域名。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202008', '2', '一个完整的URL通常包括（ ）。', '协议', '主机名（域名）', '路径和文件名', '用户的开机密码', '-', '-', 'ABC', 'URL由协议、主机名（域名或IP地址）、端口、路径和文件名等部分组成，不包含用户的开机密码。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202009', '1', '用于发送电子邮件的协议是（ ）。', 'POP3', 'IMAP', 'SMTP', 'HTTP', '-', '-', 'C', 'SMTP（简单邮件传输协议）用于发送邮件及在邮件服务器之间传送邮件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202010', '3', '域名系统（DNS）的作用是把域名解析为对应的IP地址。', '对', '错', '-', '-', '-', '-', 'A', '人们使用域名访问网站，DNS服务器把域名翻译成IP地址，计算机再据此建立连接。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202011', '1', 'HTTPS与HTTP相比，主要增加了（ ）。', '传输加密和身份认证', '更快的下载速度', '文件压缩', '自动翻译', '-', '-', 'A', 'HTTPS在HTTP的基础上加入SSL/TLS，对传输内容加密并验证网站身份，可防止数据被窃听和篡改。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202012', '2', '下列关于电子邮件的说法中，正确的有（ ）。', '发出后一定能被对方立即阅读', '可以添加附件', '可以同时发送给多个收件人', '收件人不在线时也能发送成功', '-', '-', 'BCD', '邮件先存放在收件人的邮件服务器上，收件人上线后再读取，所以收件人不在线也能发送；但无法保证对方立即阅读。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202013', '3', '发送电子邮件时，收件人必须同时在线才能发送成功。', '对', '错', '-', '-', '-', '-', 'B', '电子邮件采用“存储转发”方式，邮件保存在收件人的邮箱服务器中，收件人随时登录都能收取。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202014', '1', '在域名中，通常表示教育机构的类别域名是（ ）。', '.com', '.gov', '.edu', '.org', '-', '-', 'C', '.edu表示教育机构，.com表示商业机构，.gov表示政府部门，.org表示非营利组织。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202015', '2', '下列电子邮件地址中，格式正确的有（ ）。', 'zhang@example.com', 'li.ming@example.edu.cn', 'wang#example.com', '@example.com', 'chen_01@example.org', '-', 'ABE', '电子邮件地址必须是“用户名@域名”的形式；用“#”代替“@”或缺少用户名的地址都不正确。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202016', '1', 'HTTP协议默认使用的端口号是（ ）。', '80', '21', '25', '443', '-', '-', 'A', 'HTTP默认端口为80，HTTPS为443，FTP为21，SMTP为25。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202017', '3', 'URL的中文含义是“统一资源定位符”。', '对', '错', '-', '-', '-', '-', 'A', 'URL（Uniform Resource Locator）即统一资源定位符，用来标识互联网上资源的位置。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202018', '1', '用于在网络上上传和下载文件的协议是（ ）。', 'SMTP', 'FTP', 'DNS', 'POP3', '-', '-', 'B', 'FTP（文件传输协议）用于在客户端与服务器之间上传和下载文件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202019', '2', '下列属于互联网提供的常见服务的有（ ）。', 'WWW服务', '电子邮件', '文件传输', '远程登录', '-', '-', 'ABCD', 'WWW、电子邮件、文件传输和远程登录都是互联网上的基本服务。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202020', '3', '在浏览器地址栏中输入网址时，通常可以省略“http://”，浏览器会自动补全协议部分。', '对', '错', '-', '-', '-', '-', 'A', '浏览器在用户省略协议时会自动补全，因此直接输入域名就可以访问网站。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202021', '1', '超文本标记语言的英文缩写是（ ）。', 'HTTP', 'HTML', 'URL', 'WWW', '-', '-', 'B', 'HTML（HyperText Markup Language）是编写网页的标记语言；HTTP是超文本传输协议。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202022', '2', '下列顶级域名与机构类别的对应关系中，正确的有（ ）。', '.com：商业机构', '.gov：政府部门', '.edu：教育机构', '.org：军事部门', '-', '-', 'ABC', '.org通常表示非营利组织，军事部门使用的是.mil，其余三项对应正确。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202023', '1', '在浏览器中，用于保存常用网址以便以后快速访问的功能是（ ）。', '缓存', '历史记录', '主页', '收藏夹（书签）', '-', '-', 'D', '把网址加入收藏夹（书签）后，可以随时从收藏夹中直接打开该网页。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202024', '3', '使用HTTPS访问网站时，传输的数据以明文方式在网络上传送。', '对', '错', '-', '-', '-', '-', 'B', 'HTTPS对传输的数据进行加密，即使被截获也难以读出内容；以明文传送的是HTTP。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202025', '1', '我国的国家顶级域名是（ ）。', '.cn', '.ch', '.zh', '.chn', '-', '-', 'A', '.cn是中国的国家顶级域名；.ch是瑞士的国家顶级域名。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202026', '2', '使用搜索引擎时，下列做法有助于提高搜索效率的有（ ）。', '选择准确、具体的关键词', '关键词越笼统、越模糊越好', '使用多个关键词缩小搜索范围', '用英文双引号把短语括起来进行精确匹配', '-', '-', 'ACD', '准确、具体的关键词和多个关键词的组合可以缩小范围，双引号可以精确匹配短语；关键词过于笼统只会得到大量无关结果。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202027', '3', '电子邮件地址中的“@”读作“at”，用来分隔用户名和邮件服务器的域名。', '对', '错', '-', '-', '-', '-', 'A', '“@”前面是用户名，后面是邮件服务器的域名，如 user@example.com。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202028', '1', '在电子邮件中，“抄送”的作用是（ ）。', '删除邮件', '加密邮件', '把邮件同时发送给其他收件人', '撤回邮件', '-', '-', 'C', '抄送（CC）把邮件同时发给主收件人以外的其他人，且所有收件人都能看到抄送名单。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202029', '2', '关于“云存储”，下列说法正确的有（ ）。', '数据存放在服务提供商的服务器上', '可以通过网络在不同设备上访问', '不需要任何网络连接即可同步', '重要资料仍应做好本地备份', '-', '-', 'ABD', '云存储把数据保存在服务商的服务器上，联网即可在多台设备上访问和同步；为防意外，重要资料仍应另做备份。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202030', '3', '搜索引擎可以检索到互联网上的全部信息。', '对', '错', '-', '-', '-', '-', 'B', '搜索引擎只能检索到它已收录的网页，需要登录或不公开的内容通常无法被检索到。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202031', '1', '关于IP地址与域名的关系，下列说法正确的是（ ）。', '一个域名只能对应一个IP地址，一个IP地址也只能对应一个域名', '域名便于人们记忆，通过DNS转换为IP地址', '域名和IP地址毫无关系', '有了域名就不再需要IP地址', '-', '-', 'B', '计算机通信依靠IP地址，域名只是便于记忆的名字，访问时由DNS转换为IP地址。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202032', '2', '下列关于浏览器的说法中，正确的有（ ）。', '可以浏览网页', '可以保存网页', '可以设置主页', '可以清除浏览历史', '-', '-', 'ABCD', '浏览器除了浏览网页外，还可以保存网页、设置主页、管理收藏夹和清除浏览历史等。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202033', '3', '文件 ''index.htm'' 的扩展名表明它通常是一个网页文件。', '对', '错', '-', '-', '-', '-', 'A', 'htm和html是网页文件的扩展名，''index.htm'' 常被用作网站或文件夹的默认首页。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202034', '1', '在搜索引擎中，要精确查找一个完整的短语，通常把短语放在（ ）中。', '方括号', '大括号', '尖括号', '英文双引号', '-', '-', 'D', '多数搜索引擎把英文双引号中的内容作为一个整体进行精确匹配。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202035', '2', '下列关于HTTP和HTTPS的说法中，正确的有（ ）。', 'HTTPS在HTTP的基础上加入了SSL/TLS加密', 'HTTPS的默认端口为443', 'HTTP的默认端口为80', 'HTTP传输的数据默认是加密的', '-', '-', 'ABC', 'HTTP以明文传输，默认端口为80；HTTPS通过SSL/TLS加密传输，默认端口为443。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0202', 'QC0202036', '3', 'WWW和互联网（Internet）是同一个概念。', '对', '错', '-', '-', '-', '-', 'B', 'WWW是建立在互联网之上的一种信息服务，互联网还提供电子邮件、文件传输等多种服务。', 0, 0, 0.5);

-- C0203 第三章 信息安全基础
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203001', '1', '信息安全的三个基本属性通常是指保密性、完整性和（ ）。', '可用性', '实时性', '共享性', '开放性', '-', '-', 'A', '保密性、完整性和可用性是信息安全最基本的三个属性。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203002', '1', '计算机病毒是指（ ）。', '能传染给人的生物病毒', '编制或插入在计算机程序中、破坏计算机功能或数据并能自我复制的一组计算机指令或程序代码', '计算机硬件的物理故障', '操作人员的误操作', '-', '-', 'B', '计算机病毒本质上是一段程序代码，能够自我复制并破坏计算机功能或数据，不会传染给人。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203003', '3', '计算机病毒只会通过网络传播，不联网的计算机绝对不会感染病毒。', '对', '错', '-', '-', '-', '-', 'B', '病毒还可以通过U盘、移动硬盘、光盘等移动存储介质传播，不联网的计算机同样可能被感染。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203004', '2', '计算机病毒的主要特征有（ ）。', '传染性', '潜伏性', '破坏性', '隐蔽性', '免疫性', '-', 'ABCD', '计算机病毒具有传染性、潜伏性、破坏性、隐蔽性和可触发性等特征，“免疫性”不是病毒的特征。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203005', '1', '防火墙的主要作用是（ ）。', '防止计算机着火', '清除计算机中的病毒', '在内部网络与外部网络之间按照安全策略控制访问', '提高网络速度', '-', '-', 'C', '防火墙位于内外网之间，根据安全策略允许或阻止数据通过，从而控制访问。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203006', '3', '防火墙可以在一定程度上阻止外部网络对内部网络的非法访问。', '对', '错', '-', '-', '-', '-', 'A', '防火墙按照安全规则过滤进出网络的数据，可以阻挡许多来自外部的非法访问。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203007', '1', '下列密码中，安全性最高的是（ ）。', '123456', 'password', '19900101', 'Km#7pQ!2xZ', '-', '-', 'D', 'Km#7pQ!2xZ长度足够，混合了大小写字母、数字和特殊符号，且没有规律，最难被猜测或破解。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203008', '2', '下列做法中，有助于防范计算机病毒的有（ ）。', '安装杀毒软件并及时更新病毒库', '不随意打开来历不明的邮件附件', '及时安装系统安全补丁', '随意下载和运行来历不明的软件', '-', '-', 'ABC', '安装并更新杀毒软件、谨慎处理邮件附件、及时修补漏洞都能降低感染风险；随意运行来历不明的软件恰恰是感染病毒的常见原因。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203009', '1', '在对称加密体制中，加密和解密使用（ ）。', '同一个密钥', '不同的密钥', '公钥和私钥', '不需要密钥', '-', '-', 'A', '对称加密的加密密钥与解密密钥相同，速度快，但需要安全地分发密钥。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203010', '3', '杀毒软件安装后，即使不更新病毒库，也能查杀所有新出现的病毒。', '对', '错', '-', '-', '-', '-', 'B', '杀毒软件主要依靠病毒库识别病毒，不及时更新就难以发现新出现的病毒。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203011', '1', '在非对称加密中，发送方用接收方的（ ）对数据加密，以保证只有接收方能够解密。', '私钥', '公钥', '对称密钥', '登录口令', '-', '-', 'B', '用接收方的公钥加密的数据，只有持有对应私钥的接收方才能解密。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203012', '2', '信息安全的基本属性包括（ ）。', '娱乐性', '保密性', '完整性', '可用性', '-', '-', 'BCD', '信息安全的基本属性是保密性、完整性和可用性，此外还常提到可控性和不可否认性。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203013', '3', '对称加密的加密密钥和解密密钥相同。', '对', '错', '-', '-', '-', '-', 'A', '对称加密只使用一个密钥，通信双方必须事先共享这个密钥。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203014', '1', '数字签名主要用于保证信息的（ ）。', '保密性', '可用性', '完整性和不可否认性', '传输速度', '-', '-', 'C', '数字签名能验证消息确实由签名者发出且未被篡改，签名者事后无法否认。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203015', '2', '下列属于强密码特征的有（ ）。', '长度足够（如不少于8位）', '多个网站使用同一个密码', '包含大小写字母、数字和特殊符号', '不使用生日、姓名等个人信息', '-', '-', 'ACD', '强密码应足够长、字符类型多样且不含个人信息；多个网站共用一个密码，一处泄露就会殃及其他账号。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203016', '1', '攻击者伪装成银行或知名网站，诱骗用户输入账号和密码的行为称为（ ）。', '拒绝服务攻击', '端口扫描', '数据备份', '网络钓鱼', '-', '-', 'D', '网络钓鱼通过仿冒网站、邮件或短信骗取用户的账号、密码等敏感信息。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203017', '3', '为了方便记忆，所有网站和账号都应使用同一个密码。', '对', '错', '-', '-', '-', '-', 'B', '一旦某个网站的密码泄露，攻击者就可能用它登录其他账号，重要账号应使用各不相同的密码。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203018', '1', '利用大量受控计算机同时向目标发送请求，使其无法提供正常服务的攻击是（ ）。', '网络钓鱼', '分布式拒绝服务攻击（DDoS）', '木马', '社会工程学', '-', '-', 'B', 'DDoS攻击利用大量被控制的计算机同时发送请求，耗尽目标的网络带宽或系统资源，使其无法正常服务。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203019', '2', '防火墙可以实现的功能有（ ）。', '彻底清除计算机中的所有病毒', '过滤进出网络的数据包', '限制对内部网络的访问', '记录网络访问日志', '-', '-', 'BCD', '防火墙可以过滤数据、限制访问并记录日志，但它不是杀毒软件，无法清除已感染的病毒。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203020', '3', '数字签名可以用于确认消息发送者的身份。', '对', '错', '-', '-', '-', '-', 'A', '只有发送者持有签名用的私钥，接收方用其公钥验证签名成功，即可确认消息来自该发送者。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203021', '1', '特洛伊木马程序的主要特点是（ ）。', '伪装成正常程序，在用户不知情时窃取信息或远程控制计算机', '只破坏硬件', '会使显示器起火', '只能通过光盘传播', '-', '-', 'A', '木马通常伪装成有用的程序或文件，被运行后在后台窃取信息或为攻击者提供远程控制。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203022', '2', '下列属于常见网络攻击方式的有（ ）。', '网络钓鱼', '拒绝服务攻击', '口令破解', '数据备份', 'SQL注入', '-', 'ABCE', '钓鱼、拒绝服务、口令破解和SQL注入都是常见的攻击手段；数据备份是防护措施。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203023', '3', '收到自称“中奖”并要求先缴纳手续费的短信或邮件时，应提高警惕，谨防诈骗。', '对', '错', '-', '-', '-', '-', 'A', '要求先交费才能领奖是常见的诈骗手法，应通过官方渠道核实，切勿转账或泄露个人信息。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203024', '1', '能够在网络中自我复制并主动传播、无需依附宿主程序的恶意程序是（ ）。', '木马', '蠕虫', '间谍软件', '广告软件', '-', '-', 'B', '蠕虫是独立的程序，能利用网络和系统漏洞自我复制并主动传播。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203025', '2', '关于非对称加密，下列说法正确的有（ ）。', '使用公钥和私钥一对密钥', '加密和解密使用完全相同的密钥', '公钥可以公开', '私钥必须由持有人妥善保管', '-', '-', 'ACD', '非对称加密使用一对密钥，公钥可以公开分发，私钥只能由持有人保管；加解密密钥相同的是对称加密。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203026', '3', '木马程序通常具有很强的隐蔽性，常伪装成正常的文件或程序。', '对', '错', '-', '-', '-', '-', 'A', '木马往往伪装成图片、文档或实用工具，诱使用户运行后在后台潜伏。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203027', '1', '为了在硬盘损坏时仍能恢复重要数据，最有效的措施是（ ）。', '整理磁盘碎片', '关闭防火墙', '定期把数据备份到其他存储介质', '更换更大的硬盘', '-', '-', 'C', '把数据定期备份到其他介质或异地，即使硬盘损坏也能从备份中恢复。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203028', '2', '使用公共场所的无线网络时，应注意（ ）。', '不在不明热点上登录网上银行', '关闭不必要的文件共享', '优先访问使用HTTPS的网站', '名称好听的免费热点都可以放心连接', '-', '-', 'ABC', '公共无线网络可能被仿冒或监听，应避免在不明热点上处理敏感业务，关闭共享并尽量使用加密连接。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203029', '3', '删除文件并清空回收站后，数据就一定无法被恢复。', '对', '错', '-', '-', '-', '-', 'B', '常规删除只是把存储空间标记为可用，专业工具仍可能恢复数据；处理敏感数据需使用专门的擦除工具。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203030', '1', '及时安装操作系统的安全补丁，主要目的是（ ）。', '提高屏幕分辨率', '增加硬盘容量', '加快开机速度', '修复已知的安全漏洞', '-', '-', 'D', '安全补丁用于修复已公开的漏洞，防止攻击者或病毒利用这些漏洞入侵系统。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203031', '2', '数据备份的常见方式有（ ）。', '完全备份', '格式化备份', '增量备份', '差异备份', '-', '-', 'ACD', '常见的备份方式有完全备份、增量备份和差异备份，“格式化备份”并不存在。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203032', '3', '密码 ''abc123'' 长度短、组合简单，属于弱密码。', '对', '错', '-', '-', '-', '-', 'A', '''abc123'' 只有6位且是常见组合，很容易被字典攻击猜中，不宜作为密码。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203033', '1', '散列（哈希）函数在信息安全中常用于（ ）。', '校验数据的完整性', '加快网络速度', '压缩图片', '扩大存储空间', '-', '-', 'A', '数据即使只改动一位，哈希值也会明显不同，因此可以通过比对哈希值判断数据是否被篡改。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203034', '2', '下列行为中，违反网络安全法律法规或信息伦理的有（ ）。', '为自己的重要数据做加密备份', '未经许可侵入他人的计算机系统', '故意制作、传播计算机病毒', '在网上散布他人的隐私信息', '-', '-', 'BCD', '非法侵入他人系统、制作传播病毒和散布他人隐私都是违法或不道德的行为；加密备份自己的数据是正当的安全措施。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203035', '3', '只要安装了防火墙，计算机就不会受到任何安全威胁。', '对', '错', '-', '-', '-', '-', 'B', '防火墙无法防范所有威胁，例如通过U盘传播的病毒、钓鱼诈骗和内部人员的违规操作。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0203', 'QC0203036', '1', '双因素认证是指（ ）。', '输入两次相同的密码', '两个人共用一个账号', '同时使用两种不同类型的凭据验证身份，如密码加手机验证码', '设置两个相同的密码', '-', '-', 'C', '双因素认证结合“你知道的”（如密码）和“你拥有的”（如手机）等两类凭据，即使密码泄露也难以被冒用。', 0, 0, 0.5);

-- E0201 模拟试卷（一）
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201001', '1', '网络中所有节点首尾相连、构成一个闭合环路的拓扑结构是（ ）。', '星型', '总线型', '环型', '树型', '-', '-', 'C', '环型拓扑中数据沿环路单向或双向传递，任一节点或线路故障都可能影响整个环。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201002', '2', '下列属于网络互连设备的有（ ）。', '路由器', '交换机', '打印机', '网关', '-', '-', 'ABD', '路由器、交换机和网关都用于连接网络或网段；打印机是共享的外部设备，不属于互连设备。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201003', '1', '在OSI参考模型中，位于最底层的是（ ）。', '物理层', '数据链路层', '网络层', '应用层', '-', '-', 'A', '物理层是OSI参考模型的第一层，负责在传输介质上传送比特流。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201004', '3', '双绞线中的导线两两绞合在一起，目的是减少电磁干扰。', '对', '错', '-', '-', '-', '-', 'A', '两根导线绞合后，各自产生的电磁干扰可以相互抵消，从而提高传输质量。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201005', '1', 'IP地址 172.16.5.1 属于（ ）地址。', 'A类', 'B类', 'C类', 'D类', '-', '-', 'B', 'B类地址第一段的范围是128～191，172在此范围内。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201006', '2', '下列关于DNS的说法中，正确的有（ ）。', '采用层次化的域名结构', '把域名解析为IP地址', 'DNS出现故障时，仍可直接用IP地址访问服务器', 'DNS用于给邮件加密', '-', '-', 'ABC', 'DNS是分层的分布式系统，负责域名解析；它与邮件加密无关，即使DNS故障，仍可直接使用IP地址通信。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201007', '1', '用于接收电子邮件的协议是（ ）。', 'SMTP', 'HTTP', 'FTP', 'POP3', '-', '-', 'D', 'POP3用于从邮件服务器下载邮件；SMTP用于发送邮件。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201008', '3', 'IPv4地址通常用“点分十进制”表示，每一段的取值范围是0～255。', '对', '错', '-', '-', '-', '-', 'A', 'IPv4地址的32位分为4段，每段8位，换算成十进制后取值为0～255。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201009', '1', 'HTTPS默认使用的端口号是（ ）。', '443', '80', '21', '25', '-', '-', 'A', 'HTTPS的默认端口为443，HTTP为80。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201010', '2', '下列地址中，属于私有（内网）IPv4地址的有（ ）。', '11.22.33.44', '10.1.2.3', '172.16.0.5', '192.168.0.100', '-', '-', 'BCD', '私有地址范围为10.0.0.0～10.255.255.255、172.16.0.0～172.31.255.255和192.168.0.0～192.168.255.255，11.22.33.44不在其中。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201011', '3', 'POP3是用于发送电子邮件的协议。', '对', '错', '-', '-', '-', '-', 'B', 'POP3用于接收邮件，发送邮件使用SMTP协议。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201012', '1', '在网址“https://www.example.com/news/list.htm”中，“www.example.com”是（ ）。', '协议', '主机域名', '路径', '文件名', '-', '-', 'B', '“https”是协议，“www.example.com”是主机域名，“/news/”是路径，“list.htm”是文件名。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201013', '2', '计算机病毒的传播途径包括（ ）。', 'U盘等移动存储设备', '电子邮件附件', '网络下载', '即时通信软件传送的文件', '-', '-', 'ABCD', '病毒可以借助移动存储介质、邮件附件、网络下载和聊天软件传输的文件等多种途径传播。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201014', '3', '域名 www.example.edu.cn 中的“cn”表示中国。', '对', '错', '-', '-', '-', '-', 'A', '域名最右边是顶级域名，cn是中国的国家顶级域名，edu.cn表示我国的教育机构。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201015', '1', '信息安全中的“保密性”是指（ ）。', '信息不被篡改', '信息随时可用', '信息传输速度快', '信息不被未授权的人获取', '-', '-', 'D', '保密性指信息不泄露给未授权的个人或实体；不被篡改是完整性，随时可用是可用性。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201016', '2', '下列做法中，能够提高账号安全性的有（ ）。', '开启双因素认证', '定期修改重要账号的密码', '把密码写在便签上贴在显示器旁', '不同网站使用不同的密码', '-', '-', 'ABD', '开启双因素认证、定期改密码、各网站使用不同密码都能提高安全性；把密码贴在显示器旁容易被他人看到。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201017', '3', '蠕虫病毒必须依附在其他程序中才能传播。', '对', '错', '-', '-', '-', '-', 'B', '蠕虫是独立的程序，不需要依附宿主程序就能通过网络自我复制和传播。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201018', '1', '下列文件中，作为来历不明的邮件附件时风险最高、最需要警惕的是（ ）。', '''photo.jpg''', '''通知.txt''', '''发票.pdf.exe''', '''课表.csv''', '-', '-', 'C', '''发票.pdf.exe'' 用双扩展名把可执行程序伪装成文档，打开后会直接运行，是常见的病毒传播手法。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201019', '2', '关于光纤，下列说法正确的有（ ）。', '利用电信号在铜芯中传输', '传输带宽大', '抗电磁干扰能力强', '适合远距离传输', '-', '-', 'BCD', '光纤利用光信号在玻璃或塑料纤维中传输，带宽大、抗干扰、衰减小；在铜芯中传输电信号的是双绞线和同轴电缆。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201020', '3', '在非对称加密中，私钥可以公开给任何人。', '对', '错', '-', '-', '-', '-', 'B', '公钥可以公开，私钥必须由持有人秘密保管，否则任何人都能解密或冒充签名。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201021', '1', '在数字签名中，发送方使用（ ）对消息摘要进行签名。', '自己的公钥', '自己的私钥', '接收方的公钥', '接收方的私钥', '-', '-', 'B', '发送方用自己的私钥签名，接收方用发送方的公钥验证，从而确认发送者身份和消息完整性。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201022', '2', '在电子邮件中，下列说法正确的有（ ）。', '“抄送”的收件人也能收到邮件', '“密送”的收件人地址不会被其他收件人看到', '可以把收到的邮件转发给他人', '邮件一旦发出就一定可以撤回', '-', '-', 'ABC', '抄送和密送的人都能收到邮件，密送名单对其他人不可见；邮件发出后通常无法保证撤回。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201023', '3', '防火墙不能防范所有的安全威胁，例如内部人员的恶意操作。', '对', '错', '-', '-', '-', '-', 'A', '防火墙主要控制内外网之间的访问，对内部人员的违规行为和不经过防火墙的攻击无能为力。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201024', '1', '路由器主要工作在OSI参考模型的（ ）。', '物理层', '数据链路层', '网络层', '传输层', '-', '-', 'C', '路由器根据IP地址转发数据包，工作在网络层。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201025', '2', '下列属于常用身份认证方式的有（ ）。', '口令（密码）', '手机短信验证码', '指纹识别', '数字证书', '查看屏幕分辨率', '-', 'ABCD', '口令、短信验证码、指纹等生物特征和数字证书都可用于身份认证；屏幕分辨率与身份无关。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0201', 'QE0201026', '3', '交换机主要工作在OSI参考模型的物理层。', '对', '错', '-', '-', '-', '-', 'B', '交换机依据MAC地址转发数据帧，工作在数据链路层；集线器才工作在物理层。', 0, 0, 0.5);

-- E0202 模拟试卷（二）
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202001', '1', '按覆盖范围划分，覆盖一个城市的计算机网络一般称为（ ）。', '局域网', '城域网', '广域网', '个人区域网', '-', '-', 'B', '城域网的覆盖范围介于局域网和广域网之间，一般覆盖一个城市。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202002', '3', '在星型拓扑结构中，中央节点出现故障会影响整个网络。', '对', '错', '-', '-', '-', '-', 'A', '星型网络中所有通信都经过中央节点，中央节点一旦故障，整个网络就无法工作。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202003', '2', '下列关于OSI参考模型的说法中，正确的有（ ）。', '共有7层', '最高层是应用层', '最底层是物理层', '网络层负责路由选择', '传输层位于最高层', '-', 'ABCD', 'OSI模型共7层，从下到上第一层是物理层、第七层是应用层，网络层负责路由选择；传输层是第四层。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202004', '1', '在TCP/IP模型中，HTTP协议属于（ ）。', '网络接口层', '网际层', '传输层', '应用层', '-', '-', 'D', 'HTTP、FTP、SMTP、DNS等面向用户服务的协议都属于应用层。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202005', '3', 'HTTP是用于传输网页等超文本内容的协议。', '对', '错', '-', '-', '-', '-', 'A', 'HTTP即超文本传输协议，浏览器与网站服务器之间通过它传输网页。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202006', '1', '下列IP地址中，可以作为本机回环测试地址的是（ ）。', '127.0.0.1', '192.168.1.1', '10.0.0.1', '255.255.255.255', '-', '-', 'A', '127开头的地址保留用于本机回环测试，最常用的是127.0.0.1。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202007', '2', '下列关于广域网的说法中，正确的有（ ）。', '覆盖范围一般不超过一个房间', '覆盖范围广', '可以跨越城市甚至国家', '通常借助公共通信设施进行数据传输', '-', '-', 'BCD', '广域网覆盖范围可达一个国家乃至全球，通常借助电信运营商的公共通信设施进行传输。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202008', '1', '子网掩码 255.255.0.0 对应的网络前缀长度是（ ）位。', '8', '16', '24', '32', '-', '-', 'B', '255.255.0.0 中前两段全为1，共16个1，因此前缀长度为16，可写作“/16”。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202009', '3', '域名中的各部分用“@”符号分隔。', '对', '错', '-', '-', '-', '-', 'B', '域名各级之间用圆点“.”分隔，“@”用于电子邮件地址中分隔用户名和域名。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202010', '2', '下列协议中，属于应用层协议的有（ ）。', 'HTTP', 'FTP', 'SMTP', 'DNS', 'IP', '-', 'ABCD', 'HTTP、FTP、SMTP和DNS都属于应用层协议；IP属于网际层（网络层）协议。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202011', '1', 'FTP服务默认使用的控制连接端口号是（ ）。', '23', '25', '21', '80', '-', '-', 'C', 'FTP使用21端口建立控制连接；23端口用于远程登录，25用于SMTP，80用于HTTP。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202012', '3', 'DNS服务器出现故障时，用户通常仍然可以直接使用IP地址访问对应的服务器。', '对', '错', '-', '-', '-', '-', 'A', 'DNS只负责把域名翻译成IP地址，直接使用IP地址通信不需要经过域名解析。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202013', '1', '在网页中，指向其他网页或资源的文字或图片称为（ ）。', '超链接', '书签', '缓存', '插件', '-', '-', 'A', '单击超链接即可跳转到它所指向的网页、文件或同一页面中的其他位置。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202014', '2', '上网时保护个人隐私的正确做法有（ ）。', '不在不明网站上填写身份证号等敏感信息', '把个人证件照片随意发布到社交平台', '在公共计算机上使用后及时退出账号', '谨慎授权应用读取通讯录等权限', '-', '-', 'ACD', '保护隐私要少留敏感信息、及时退出账号并谨慎授权；随意公开证件照片容易被他人冒用。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202015', '1', '关于电子邮件地址“student01@example.com”，下列说法正确的是（ ）。', 'student01是邮件服务器名', 'example.com是用户名', 'student01是用户名', '该地址缺少@符号', '-', '-', 'C', '“@”前面的student01是用户名，后面的example.com是邮件服务器所在的域名。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202016', '3', '计算机病毒具有潜伏性，感染后可能不会立即发作。', '对', '错', '-', '-', '-', '-', 'A', '许多病毒在满足特定条件（如某个日期）时才发作，在此之前潜伏在系统中不易被发现。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202017', '2', '下列关于蠕虫和木马的说法中，正确的有（ ）。', '蠕虫可以通过网络主动传播', '木马常用于窃取信息或远程控制', '两者都属于恶意程序', '木马通常不需要任何伪装', '-', '-', 'ABC', '蠕虫能主动传播，木马常用于窃密和远程控制，两者都是恶意程序；木马一般都会伪装成正常程序来骗取用户运行。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202018', '1', '下列关于计算机病毒的说法中，正确的是（ ）。', '计算机病毒会传染给人体', '只要不上网就绝对不会感染病毒', '病毒只破坏软件，不会造成数据损失', '计算机病毒是一种程序', '-', '-', 'D', '计算机病毒是人为编写的程序，可以通过网络和移动存储介质传播，可能破坏软件、数据，甚至影响硬件正常工作。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202019', '3', '用公钥加密的数据，可以用同一个公钥解密。', '对', '错', '-', '-', '-', '-', 'B', '非对称加密中，用公钥加密的数据只能用与之配对的私钥解密。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202020', '2', '使用搜索引擎时，下列说法正确的有（ ）。', '搜索结果的准确性需要自行甄别', '关键词的选择会影响搜索结果', '排在最前面的结果一定最权威', '可以按时间、文件类型等条件筛选结果', '-', '-', 'ABD', '搜索结果的排序受多种因素影响，不代表权威性，需要自己判断；选好关键词并利用筛选条件能提高效率。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202021', '1', '用哈希函数计算出的摘要值，常用于（ ）。', '提高下载速度', '检验文件在传输中是否被篡改', '压缩文件体积', '加快开机速度', '-', '-', 'B', '对比下载前后文件的哈希值，如果一致说明文件完整、未被篡改。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202022', '3', '在任何情况下，都可以把从网上下载的程序直接以管理员权限运行。', '对', '错', '-', '-', '-', '-', 'B', '来历不明的程序以管理员权限运行可能获得系统的全部控制权，应先确认来源可靠再运行。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202023', '2', '按类别划分IPv4地址，下列对应关系正确的有（ ）。', '1.0.0.1 属于A类', '130.1.1.1 属于B类', '200.1.1.1 属于C类', '191.1.1.1 属于C类', '-', '-', 'ABC', 'A类首段为1～126，B类为128～191，C类为192～223；191.1.1.1属于B类而不是C类。', 0, 0, 1);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202024', '1', '网络中按照安全规则过滤数据、阻止未授权访问的设备或软件是（ ）。', '路由器', '集线器', '中继器', '防火墙', '-', '-', 'D', '防火墙根据预先设定的安全规则检查进出的数据，阻止未授权的访问。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202025', '3', '网络带宽是指每秒能够传输的最大字节数，常用单位为B/s。', '对', '错', '-', '-', '-', '-', 'B', '带宽通常以每秒传输的二进制位数衡量，单位是bps（如100 Mbps），而不是字节数。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('E0202', 'QE0202026', '2', '下列关于数据备份的说法中，正确的有（ ）。', '有了杀毒软件就不需要备份', '重要数据应保留多个副本', '备份最好存放在不同的存储介质或地点', '应定期检查备份能否正常恢复', '-', '-', 'BCD', '备份可防范硬件损坏、误删和勒索病毒等多种风险，杀毒软件不能替代备份；备份应多份、异地存放并定期检验。', 0, 0, 1);

-- 欢迎面板上的提示文字（文字、左边距、上边距）
insert into soft_text (s_text, s_left, s_top) values ('欢迎使用 Corvasse 考试辅导系统', 80, 370);
insert into soft_text (s_text, s_left, s_top) values ('第一步：选择要学习的课程，从“章节练习”开始逐章巩固知识点。', 80, 410);
insert into soft_text (s_text, s_left, s_top) values ('第二步：进入“模拟考场”完成整套试卷，检验学习效果。', 80, 440);
insert into soft_text (s_text, s_left, s_top) values ('考试前可在“考试指南”中了解题型与评分规则，祝您考试顺利！', 80, 470);

-- 考试指南
insert into ks_dg (ks_name, ks_url, ks_local) values ('考试简介', 'dg/dg1.htm', 1);
insert into ks_dg (ks_name, ks_url, ks_local) values ('考试内容与要求', 'dg/dg2.htm', 1);
insert into ks_dg (ks_name, ks_url, ks_local) values ('题型与评分', 'dg/dg3.htm', 1);
insert into ks_dg (ks_name, ks_url, ks_local) values ('备考建议', 'dg/dg4.htm', 1);
insert into ks_dg (ks_name, ks_url, ks_local) values ('最新考试动态', 'http://www.example.com/corvasse/guide.htm', 0);

-- 帮助中心
insert into ks_ad (ks_way, ks_url, ks_type) values ('章节练习', 'help/h1.htm', 1);
insert into ks_ad (ks_way, ks_url, ks_type) values ('模拟考场', 'help/h2.htm', 1);
insert into ks_ad (ks_way, ks_url, ks_type) values ('学习进阶', 'help/h3.htm', 1);
insert into ks_ad (ks_way, ks_url, ks_type) values ('网络课程', 'help/h4.htm', 1);
insert into ks_ad (ks_way, ks_url, ks_type) values ('常见问题', 'help/h5.htm', 1);
insert into ks_ad (ks_way, ks_url, ks_type) values ('在线服务', 'http://www.example.com/corvasse/help.htm', 0);

-- 各章讲义
insert into ks_jy (c_id, ks_url, ks_local) values ('C0101', 'jy/C0101.htm', 1);
insert into ks_jy (c_id, ks_url, ks_local) values ('C0102', 'jy/C0102.htm', 1);
insert into ks_jy (c_id, ks_url, ks_local) values ('C0103', 'jy/C0103.htm', 1);
insert into ks_jy (c_id, ks_url, ks_local) values ('C0201', 'http://www.example.com/corvasse/jy/c0201.htm', 0);
insert into ks_jy (c_id, ks_url, ks_local) values ('C0202', 'http://www.example.com/corvasse/jy/c0202.htm', 0);
insert into ks_jy (c_id, ks_url, ks_local) values ('C0203', 'http://www.example.com/corvasse/jy/c0203.htm', 0);

-- 网络课程（讲解音频或视频、讲义页面；“0”表示没有）。media/ 下的文件在构建时生成；
-- 第二门课程的第二章没有课程条目。
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0101', '1.1 计算机的发展与分类', 'media/lesson.ogg', 'jy/C0101.htm', 1);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0101', '1.2 数制与信息编码', 'media/lesson.ogg', 'http://www.example.com/corvasse/net/c0101_2.htm', 0);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0101', '1.3 计算机硬件系统', '0', 'jy/C0101.htm', 1);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0102', '2.1 操作系统的功能与分类', 'media/lesson.ogg', 'jy/C0102.htm', 1);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0102', '2.2 文件与文件夹管理', 'media/lesson.ogv', 'jy/C0102.htm', 1);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0103', '3.1 文字处理：排版与页面设置', 'media/lesson.ogg', 'jy/C0103.htm', 1);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0103', '3.2 电子表格：公式与函数', 'media/lesson.ogv', 'http://www.example.com/corvasse/net/c0103_2.htm', 0);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0103', '3.3 演示文稿：母版、动画与放映', '0', 'http://www.example.com/corvasse/net/c0103_3.htm', 0);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0201', '1.1 网络的组成与分类', 'http://www.example.com/corvasse/media/c0201_1.mp3', 'http://www.example.com/corvasse/net/c0201_1.htm', 0);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0201', '1.2 网络体系结构与协议', 'http://www.example.com/corvasse/media/c0201_2.mp3', '0', 0);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0201', '1.3 IP地址与子网掩码', '0', 'http://www.example.com/corvasse/net/c0201_3.htm', 0);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0203', '3.1 计算机病毒与防治', 'http://www.example.com/corvasse/media/c0203_1.mp3', 'http://www.example.com/corvasse/net/c0203_1.htm', 0);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0203', '3.2 加密、认证与数字签名', 'http://www.example.com/corvasse/media/c0203_2.mp3', 'http://www.example.com/corvasse/net/c0203_2.htm', 0);
insert into ks_net (c_id, n_name, n_speaker, n_url, n_file) values ('C0203', '3.3 安全上网的好习惯', '0', 'http://www.example.com/corvasse/net/c0203_3.htm', 0);
