-- The question bank and the learner's records, one SQLite file.
--
-- Column order is binding: page_total is written by position and tmp is filled
-- with a positional "insert into tmp select * from ma_id a,cap_id b,ex_page_id c,
-- test_page d ...", so tmp lists the columns of those four tables in that order.
-- Yes/no columns are integers 0/1 that default to 0 and are never null.
-- text(n) widths are enforced, as the original engine refused longer texts.

-- Courses. m_speaker and m_down are course values (packaged audio and
-- lecture-notes downloads, "0" for none), so they live here.
create table ma_id (
  m_id       varchar(14) not null primary key check (length(m_id) <= 14),
  m_name     varchar(50) check (length(m_name) <= 50),
  m_speaker  varchar(255) not null default '0',
  m_down     varchar(255) not null default '0'
);

-- Practice chapters (m_type '1') and exam papers (m_type '2').
create table cap_id (
  c_id    varchar(14) not null primary key check (length(c_id) <= 14),
  c_name  varchar(50) check (length(c_name) <= 50),
  m_id    varchar(14) not null check (length(m_id) <= 14),
  m_type  varchar(1) check (length(m_type) <= 1)
);
create index cap_id_course on cap_id (m_id, m_type);

-- Questions. Rows are kept in insertion (rowid) order, which is the "table
-- order" that picks the first N questions of a type.
create table ex_page_id (
  c_id            varchar(14) not null check (length(c_id) <= 14),
  p_id            varchar(14) not null primary key check (length(p_id) <= 14),
  p_type          varchar(1) check (length(p_type) <= 1),
  p_subject_name  text,
  p_a             text,
  p_b             text,
  p_c             text,
  p_d             text,
  p_e             text,
  p_f             text,
  p_anwser        varchar(6) check (length(p_anwser) <= 6),
  p_anwser_memo   text,
  p_mask          boolean not null default 0,
  p_ok_mask       boolean not null default 0,
  p_score         double not null default 0
);
create index ex_page_id_chapter on ex_page_id (c_id, p_type);

-- One row per question per answer page. The pair (page_id, p_id) is unique;
-- its index leads with p_id so that reading one page goes through the
-- page_id index below and returns the rows in the order they were made
-- (which is how a shuffled page keeps its order).
create table test_page (
  page_id         varchar(14) not null check (length(page_id) <= 14),
  p_id            varchar(14) not null check (length(p_id) <= 14),
  p_a             boolean not null default 0,
  p_b             boolean not null default 0,
  p_c             boolean not null default 0,
  p_d             boolean not null default 0,
  p_e             boolean not null default 0,
  p_f             boolean not null default 0,
  p_answer        varchar(6) check (length(p_answer) <= 6),
  p_do_yn         boolean not null default 0,
  p_real_yn       boolean not null default 0,
  p_mask          boolean not null default 0,
  p_ok_mask       boolean not null default 0,
  p_first_answer  varchar(6) check (length(p_first_answer) <= 6),
  p_score         double not null default 0
);
create unique index test_page_key on test_page (p_id, page_id);
create index test_page_page on test_page (page_id);

-- One summary row per finished answer page, written by position.
-- p_time is wider than the original five characters so that no elapsed-time
-- text ("123小时59分59秒") is ever cut.
create table page_total (
  page_id    varchar(14) not null primary key check (length(page_id) <= 14),
  p_true     varchar(4) check (length(p_true) <= 4),
  p_false    varchar(4) check (length(p_false) <= 4),
  p_nothing  varchar(4) check (length(p_nothing) <= 4),
  p_doing    varchar(4) check (length(p_doing) <= 4),
  p_time     varchar(20) check (length(p_time) <= 20),
  p_type     varchar(8) check (length(p_type) <= 8),
  p_score    double
);

-- The joined view of the newest practice page, copied by position from
-- ma_id a, cap_id b, ex_page_id c, test_page d (a name found in two of them
-- carries its alias letter).
create table tmp (
  a_m_id          varchar(14),
  m_name          varchar(50),
  m_speaker       varchar(255),
  m_down          varchar(255),
  b_c_id          varchar(14),
  c_name          varchar(50),
  b_m_id          varchar(14),
  m_type          varchar(1),
  c_c_id          varchar(14),
  c_p_id          varchar(14),
  p_type          varchar(1),
  p_subject_name  text,
  c_p_a           text,
  c_p_b           text,
  c_p_c           text,
  c_p_d           text,
  c_p_e           text,
  c_p_f           text,
  p_anwser        varchar(6),
  p_anwser_memo   text,
  c_p_mask        boolean not null default 0,
  c_p_ok_mask     boolean not null default 0,
  c_p_score       double,
  page_id         varchar(14),
  d_p_id          varchar(14),
  d_p_a           boolean not null default 0,
  d_p_b           boolean not null default 0,
  d_p_c           boolean not null default 0,
  d_p_d           boolean not null default 0,
  d_p_e           boolean not null default 0,
  d_p_f           boolean not null default 0,
  p_answer        varchar(6),
  p_do_yn         boolean not null default 0,
  p_real_yn       boolean not null default 0,
  d_p_mask        boolean not null default 0,
  d_p_ok_mask     boolean not null default 0,
  p_first_answer  varchar(6),
  d_p_score       double
);
create index tmp_page on tmp (page_id, p_type);

-- Question ids chosen for the page being built.
create table tmp_id (
  p_id     varchar(14),
  p_score  double
);

-- Login names; the login settings window keeps the first row. user_pass
-- holds a salted hash text that names its method (about 90 characters), so
-- it is wider than a typed password needs; banks made with the older, 50-wide
-- declaration hold such texts as well, as the width was never enforced there.
create table user_logon (
  user_name  varchar(50),
  user_pass  varchar(255) check (length(user_pass) <= 255)
);

-- Exam guide items: name, page reference (a file under data/ when local,
-- else a web address), local flag.
create table ks_dg (
  ks_name   varchar(100),
  ks_url    varchar(255),
  ks_local  boolean not null default 0
);

-- Help-centre items: name, page reference, local flag (read by name).
create table ks_ad (
  ks_way   varchar(100),
  ks_url   varchar(255),
  ks_type  boolean not null default 0
);

-- Lecture notes per chapter: chapter, page reference, local flag.
create table ks_jy (
  c_id      varchar(14),
  ks_url    varchar(255),
  ks_local  boolean not null default 0
);
create index ks_jy_chapter on ks_jy (c_id);

-- Network-course items per chapter.
create table ks_net (
  c_id       varchar(14),
  n_name     varchar(100),
  n_speaker  varchar(255),
  n_url      varchar(255),
  n_file     boolean not null default 0
);
create index ks_net_chapter on ks_net (c_id);

-- Labels placed on the welcome panel at start-up: text, left, top.
create table soft_text (
  s_text  varchar(255),
  s_left  integer not null default 0,
  s_top   integer not null default 0
);

-- Tables the program keeps for itself, added after the first banks were
-- made: a bank that lacks them is still ours, and opening it adds them.

-- The clock of an exam page while its window is open, so that a page whose
-- window ended without 交卷 (a crash, a kill, a power loss) can be continued
-- with the time that was left. A page left with 取消 is marked left_yn and
-- not offered again; a submitted page loses its row.
create table if not exists exam_clock (
  page_id       varchar(14) not null primary key check (length(page_id) <= 14),
  page_title    varchar(8),
  start_time    varchar(20),
  score_text    varchar(20),
  minutes_left  integer not null default 0,
  minute_ticks  integer not null default 0,
  elapsed       integer not null default 0,
  timed         boolean not null default 1,
  font_size     integer not null default 12,
  left_yn       boolean not null default 0
);

-- The learner's records as they were at the last automatic backup (the count
-- of records_changes then), one row.
create table if not exists backup_state (
  records  text
);

-- Indexes added after the first banks, made when a bank without them opens.
-- The practice sets drawn from the records take, per question of a course,
-- the newest of its wrong rows or of its starred rows: each index holds only
-- those rows, by question and page, so a set reads the rows of its own
-- questions and not the whole history.
create index if not exists test_page_wrong on test_page (p_id, page_id)
  where p_do_yn=1 and p_real_yn=0;
create index if not exists test_page_starred on test_page (p_id, page_id)
  where p_ok_mask=1;

-- A count of the rows added to and changed in the learner's records (answer
-- rows, results, the stars and marks of the questions), kept by the triggers
-- below, one row. With the number of rows, which any removal lowers, it tells
-- the automatic backups whether anything changed since their last copy
-- without reading every record. Removals have no trigger, so that clearing a
-- long history stays one quick statement.
create table if not exists records_changes (
  n  integer not null default 0
);
insert into records_changes (n) select 0 where not exists (select 1 from records_changes);
create trigger if not exists test_page_added after insert on test_page
  begin update records_changes set n=n+1; end;
create trigger if not exists test_page_changed after update on test_page
  begin update records_changes set n=n+1; end;
create trigger if not exists page_total_added after insert on page_total
  begin update records_changes set n=n+1; end;
create trigger if not exists page_total_changed after update on page_total
  begin update records_changes set n=n+1; end;
create trigger if not exists question_marks_changed after update of p_mask, p_ok_mask on ex_page_id
  begin update records_changes set n=n+1; end;

-- Bank updates. A question an update changed (its stem, options, answer,
-- analysis, score or type), once per update: changed_at is the moment the
-- update was applied, written as a page id is, so that an answer given on a
-- page made before it (page_id < changed_at) is known to answer the older
-- question.
create table if not exists question_changes (
  p_id        varchar(14) not null,
  changed_at  varchar(14) not null,
  bank_date   varchar(19),
  primary key (p_id, changed_at)
);

-- What an update took out of the bank while answer rows still name it: the
-- rows stay, so that the history and the reviews still show them, but no new
-- page draws them. kind 'q' a question (p_id), 'c' a chapter or paper (c_id),
-- 'm' a course (m_id).
create table if not exists bank_retired (
  kind        varchar(1) not null,
  id          varchar(14) not null,
  retired_at  varchar(14) not null,
  primary key (kind, id)
);

-- Every bank update applied: when, the package's date, its bank (course ids
-- joined by "_") and the SHA-256 of its content. The newest date is the
-- bank's own, even when main.ini could not be brought up to date.
create table if not exists bank_updates (
  applied_at  varchar(14) not null,
  bank_date   varchar(19) not null,
  bank        text,
  content     varchar(64)
);

-- The review schedule: per question the learner has answered, what the
-- study plan needs without reading the answer rows again. Every recorded
-- answer updates its row in the same transaction (store::recordAnswer); a
-- bank with records but without this table gets it filled from its answer
-- rows once, when the table is made. Days are Julian day numbers.
--   last_*      the latest answer: its page, text, rightness and day
--   answers     answers recorded; misses: pages answered wrong
--   step        right answers in a row since the last reset (0..5), which
--               set the gap to the due day (1, 3, 7, 14, 30 days)
--   reset_day   day of the last wrong or unsure answer; last_wrong_day of
--               the last wrong one (the wrong-answer book)
--   right_days  days with a right answer after the last wrong answer
create table if not exists review_schedule (
  p_id             varchar(14) not null primary key check (length(p_id) <= 14),
  first_day        integer not null,
  last_day         integer not null,
  last_page        varchar(14),
  last_answer      varchar(6),
  last_right       boolean not null default 0,
  answers          integer not null default 0,
  misses           integer not null default 0,
  last_wrong_page  varchar(14),
  last_wrong_day   integer,
  reset_day        integer,
  last_right_day   integer,
  right_days       integer not null default 0,
  step             integer not null default 0,
  due_day          integer not null
);
create index if not exists review_schedule_due on review_schedule (due_day);

-- The learner's goal per course: the pass line in per cent of full marks,
-- the exam date (a Julian day, 0: none), the minutes a day, and where the
-- plan started (its day and the questions seen then), to tell whether the
-- learner is ahead of it or behind.
create table if not exists study_goal (
  m_id             varchar(14) not null primary key check (length(m_id) <= 14),
  pass_percent     double not null default 60,
  exam_day         integer not null default 0,
  minutes_per_day  integer not null default 60,
  start_day        integer not null default 0,
  start_seen       integer not null default 0
);
-- The learner's confidence in an answer: a right answer marked 没把握 (unsure)
-- counts as right by luck and is due for review like a wrong one. One row per
-- question of a page, written with the answer.
create table if not exists answer_confidence (
  page_id  varchar(14) not null check (length(page_id) <= 14),
  p_id     varchar(14) not null check (length(p_id) <= 14),
  unsure   boolean not null default 0,
  primary key (p_id, page_id)
);
create index if not exists answer_confidence_page on answer_confidence (page_id);

-- The time spent on each question of a page, summed over its visits (only
-- while it is on screen in the active window), in milliseconds.
create table if not exists question_time (
  page_id   varchar(14) not null check (length(page_id) <= 14),
  p_id      varchar(14) not null check (length(p_id) <= 14),
  spent_ms  integer not null default 0,
  visits    integer not null default 0,
  primary key (page_id, p_id)
);

-- What an exam page was given at its start: its whole time in seconds
-- (extra time included), the extra-time factor, and for a random exam the
-- number of its draw (which gives the same paper again while the bank and
-- the history are the same; 0 for a fixed paper).
create table if not exists exam_plan (
  page_id        varchar(14) not null primary key check (length(page_id) <= 14),
  total_seconds  integer not null default 0,
  extra_time     varchar(4) not null default '1',
  draw_number    integer not null default 0
);

-- Every answered row by question, with its correctness: the history-aware
-- draws read a question's answers from here without touching the rows.
create index if not exists test_page_answered on test_page (p_id, p_real_yn) where p_do_yn=1;
create trigger if not exists answer_confidence_added after insert on answer_confidence
  begin update records_changes set n=n+1; end;
create trigger if not exists answer_confidence_changed after update on answer_confidence
  begin update records_changes set n=n+1; end;
create trigger if not exists question_time_added after insert on question_time
  begin update records_changes set n=n+1; end;
create trigger if not exists question_time_changed after update on question_time
  begin update records_changes set n=n+1; end;

-- The learner's own note on a question, kept by the question's id (which
-- bank updates keep), so that a new text of the question keeps its note.
create table if not exists question_note (
  p_id     varchar(14) not null primary key check (length(p_id) <= 14),
  note     text not null,
  changed  varchar(20)
);

-- A problem the learner found in a question, for the publisher: the reason,
-- a comment, the date of the bank it was found in. excluded: the learner
-- leaves the question out of his own statistics and plans.
create table if not exists question_report (
  report_id  integer primary key,
  p_id       varchar(14) not null check (length(p_id) <= 14),
  reason     varchar(20) not null,
  comment    text,
  bank_date  varchar(20),
  made       varchar(20),
  excluded   boolean not null default 0
);
create index if not exists question_report_question on question_report (p_id);

-- The notes and reports are the learner's too: changing them counts as a
-- change of his records, so the automatic backups keep them.
create trigger if not exists question_note_added after insert on question_note
  begin update records_changes set n=n+1; end;
create trigger if not exists question_note_changed after update on question_note
  begin update records_changes set n=n+1; end;
create trigger if not exists question_note_removed after delete on question_note
  begin update records_changes set n=n+1; end;
create trigger if not exists question_report_added after insert on question_report
  begin update records_changes set n=n+1; end;
