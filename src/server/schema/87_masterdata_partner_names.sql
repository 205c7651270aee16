-- Partners' names need not be unique (two members may share a name); codes stay unique,
-- and so does the caption (code-name) by which documents pick a partner.
-- postgres only
alter table zl_qy_gys drop constraint zl_qy_gys_k_name_key;
-- postgres only
alter table zl_qy_kehu drop constraint zl_qy_kehu_k_name_key;
-- SQLite drops a column's unique constraint only with the table: each table is built
-- anew under a new name and takes the old one's rows, key counter, name, index and
-- triggers. The views naming the table are left as they are (legacy renaming), and
-- find the new table by its name.
-- sqlite only
pragma legacy_alter_table = on;
-- sqlite only
create table zl_qy_gys_new (
  autoid @AUTOID@,
  K_code varchar(50) not null unique,
  K_name varchar(100) not null,
  caption varchar(160) unique,
  qyid integer not null,
  K_lxr varchar(50),
  K_tel varchar(50),
  K_shouji varchar(50),
  K_dizhi varchar(200),
  K_bank varchar(100),
  K_bankNo varchar(50),
  K_taxno varchar(50),
  memo varchar(200),
  wid integer not null default 0,
  kmid integer not null default 0,
  kmid_yf integer not null default 0,
  bit_en integer not null default 1,
  qc_rq @DATETIME@,
  qc_je numeric(18,4) not null default 0
);
-- sqlite only
insert into zl_qy_gys_new select * from zl_qy_gys;
-- sqlite only
delete from sqlite_sequence where name = 'zl_qy_gys_new';
-- sqlite only
insert into sqlite_sequence (name, seq) select 'zl_qy_gys_new', seq from sqlite_sequence where name = 'zl_qy_gys';
-- sqlite only
drop table zl_qy_gys;
-- sqlite only
alter table zl_qy_gys_new rename to zl_qy_gys;
-- sqlite only
create table zl_qy_kehu_new (
  autoid @AUTOID@,
  K_code varchar(50) not null unique,
  K_name varchar(100) not null,
  caption varchar(160) unique,
  qyid integer not null,
  K_lxr varchar(50),
  K_tel varchar(50),
  K_shouji varchar(50),
  K_dizhi varchar(200),
  K_bank varchar(100),
  K_bankNo varchar(50),
  K_taxno varchar(50),
  memo varchar(200),
  wid integer not null default 0,
  kmid integer not null default 0,
  kmid_yf integer not null default 0,
  bit_en integer not null default 1,
  qc_rq @DATETIME@,
  qc_je numeric(18,4) not null default 0,
  H_code varchar(50),
  H_sfz varchar(50),
  H_begrq @DATETIME@,
  H_endrq @DATETIME@,
  H_kind varchar(20),
  h_brith @DATETIME@,
  xyd_je numeric(18,4) not null default 0
);
-- sqlite only
insert into zl_qy_kehu_new select * from zl_qy_kehu;
-- sqlite only
delete from sqlite_sequence where name = 'zl_qy_kehu_new';
-- sqlite only
insert into sqlite_sequence (name, seq) select 'zl_qy_kehu_new', seq from sqlite_sequence where name = 'zl_qy_kehu';
-- sqlite only
drop table zl_qy_kehu;
-- sqlite only
alter table zl_qy_kehu_new rename to zl_qy_kehu;
-- sqlite only
pragma legacy_alter_table = off;
-- sqlite only
create unique index zl_qy_kehu_h_code on zl_qy_kehu (H_code) where H_code is not null and H_code <> '';
-- sqlite only
create trigger zl_qy_gys_caption after insert on zl_qy_gys for each row
begin
  update zl_qy_gys set caption = new.K_code || '-' || new.K_name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qy_gys_recaption after update of K_code, K_name on zl_qy_gys for each row
begin
  update zl_qy_gys set caption = new.K_code || '-' || new.K_name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qy_kehu_caption after insert on zl_qy_kehu for each row
begin
  update zl_qy_kehu set caption = new.K_code || '-' || new.K_name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qy_kehu_recaption after update of K_code, K_name on zl_qy_kehu for each row
begin
  update zl_qy_kehu set caption = new.K_code || '-' || new.K_name where autoid = new.autoid;
end;
