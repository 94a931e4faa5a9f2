-- 演示题库的第二版，用于演示题库升级（make online-demo）：在 data/bank/*.sql 之后执行。
--   corvasse-bank demo MASTER.htm data/bank/*.sql data/examples/bank_update.sql
--   corvasse-bank publish MASTER.htm --date YYYY-MM-DD --out AREA/
-- 改动：修订一道题（QC0101001 的题干和解析），删去一道题（QC0101002），新增一章（C0104）。

update ex_page_id set
  p_subject_name = '世界上第一台通用电子数字计算机ENIAC诞生于（ ）年。',
  p_anwser_memo = 'ENIAC于1946年2月在美国宾夕法尼亚大学研制成功，标志着电子计算机时代的开始。'
  where p_id = 'QC0101001';

delete from ex_page_id where p_id = 'QC0101002';

insert into cap_id (c_id, c_name, m_id, m_type) values ('C0104', '第四章 计算机新技术', 'M01', '1');
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0104', 'QC0104001', '1', '“云计算”主要是指（ ）。', '通过网络按需使用计算资源和服务', '在云层中进行的计算', '只在本机上运行的大型软件', '一种新型的电子元件', '-', '-', 'A', '云计算是通过网络按需获取计算、存储等资源和服务的一种模式。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0104', 'QC0104002', '3', '物联网是把各种物品通过信息传感设备与网络连接起来，实现识别和管理的网络。', '对', '错', '-', '-', '-', '-', 'A', '物联网通过传感器、射频识别等设备把物品接入网络，实现智能化的识别、定位、跟踪和管理。', 0, 0, 0.5);
insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_mask, p_ok_mask, p_score) values
  ('C0104', 'QC0104003', '2', '下列属于人工智能应用的有（ ）。', '语音识别', '机器翻译', '图像识别', '手工记账', '-', '-', 'ABC', '语音识别、机器翻译和图像识别都是人工智能的典型应用；手工记账不涉及人工智能。', 0, 0, 1);
