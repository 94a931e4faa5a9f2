-- Thirty finished answer pages over the demo bank, for looking at the
-- learning-progress panel: one page a day going back from 1 March 2026,
-- chapter practice on the chapters and, every fourth day, an exam on a
-- paper; the newer the page, the more of it is right. Add it after the demo
-- bank's own files:
--   corvasse-bank demo OUT data/bank/*.sql tools/shots/sample_history.sql

create temp table sample_pages as
with recursive n(i) as (select 1 union all select i + 1 from n where i < 30),
chapters as (select c_id, row_number() over (order by c_id) - 1 as k from cap_id where m_type = '1'),
papers as (select c_id, row_number() over (order by c_id) - 1 as k from cap_id where m_type = '2')
select i,
       strftime('%Y%m%d%H%M%S', '2026-03-01 09:00:00', '-' || i || ' days',
                '+' || (i * 37 % 600) || ' minutes', '+' || (i * 11 % 60) || ' seconds') as page_id,
       case when i % 4 = 0 then (select c_id from papers where k = (i / 4) % (select count(*) from papers))
            else (select c_id from chapters where k = i % (select count(*) from chapters)) end as c_id,
       i % 4 = 0 as exam,
       case when i % 4 = 0 then case when i % 8 = 0 then '随机考试' else '模拟考试' end
            else '章节练习' end as kind
from n;

insert into test_page (page_id, p_id, p_answer, p_do_yn, p_real_yn, p_first_answer, p_score)
select page_id, p_id, answer, done, good, answer, p_score
from (select page_id, p_id, p_score, done, good,
             case when done = 0 then '您还未做..' when good = 1 then p_anwser
                  when p_anwser = 'A' then 'B' else 'A' end as answer
      from (select s.page_id, e.p_id, e.p_anwser, e.p_score,
                   (e.rowid * 7 + s.i * 3) % 10 < 9 as done,
                   (e.rowid * 7 + s.i * 3) % 10 < 9 and (e.rowid * 13 + s.i * 29) % 100 < 92 - s.i * 2 as good
            from sample_pages s join ex_page_id e on e.c_id = s.c_id
            where s.exam or (e.rowid + s.i) % 2 = 0));

insert into page_total (page_id, p_true, p_false, p_nothing, p_doing, p_time, p_type, p_score)
select t.page_id, sum(t.p_real_yn), count(*) - sum(t.p_real_yn), count(*) - sum(t.p_do_yn),
       sum(t.p_do_yn), (s.i * 7 % 40 + 5) || '分' || (s.i * 13 % 60) || '秒', s.kind,
       sum(case when t.p_real_yn then t.p_score else 0 end)
from test_page t join sample_pages s on s.page_id = t.page_id
group by t.page_id;

drop table sample_pages;
