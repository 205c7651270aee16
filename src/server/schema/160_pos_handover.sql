-- POS hand-overs (pos_jk, "PJ"): the takings an outlet's tills hand over (jwid), one line
-- per money account (zhid) and settlement method (fsid) with its amount; the header's je
-- is the total of its lines. The department and employee are the header's, kept on every
-- line.
create table pos_jk_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  jwid integer not null default 0,
  je numeric(18,4) not null default 0,
  zhaiyao varchar(200),
  wid integer not null default 0,
  uid integer not null default 0,
  shid integer,
  shrq @DATETIME@,
  bit_en integer not null default 0,
  bit_jz integer not null default 0,
  yw_kind varchar(30)
);
create table pos_jk_mx (
  autoid @AUTOID@,
  dh varchar(30) not null,
  zhid integer not null,
  fsid integer not null,
  je numeric(18,4) not null default 0,
  bmid integer not null default 0,
  sellid integer not null default 0,
  memo varchar(200)
);
create index pos_jk_mx_dh on pos_jk_mx (dh);
create index pos_jk_zhu_rq on pos_jk_zhu (rq);
