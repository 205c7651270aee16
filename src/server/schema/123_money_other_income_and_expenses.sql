-- Other income (a_qtsr, "QT"), expenses (a_fykz, "FY") and other funds (a_qtkx, "QK"): a
-- header with the money account and method (an expense may name a customer, kid) and the
-- total je of its lines; each line one income, expense or other-fund kind (kindid) and its
-- amount. bit_zh 1: the line moves the account's money; bit_lr 1: it counts in the profit.
create table a_qtsr_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  kid integer not null default 0,
  zhid integer not null default 0,
  fsid integer not null default 0,
  fp_no varchar(50),
  zhaiyao varchar(200),
  je numeric(18,4) not null default 0,
  wid integer not null default 0,
  uid integer not null default 0,
  shid integer,
  shrq @DATETIME@,
  bit_en integer not null default 0,
  bit_jz integer not null default 0,
  yw_kind varchar(30)
);
create table a_qtsr_mx (
  autoid @AUTOID@,
  dh varchar(30) not null,
  kindid integer not null,
  je numeric(18,4) not null default 0,
  memo varchar(200),
  bmid integer not null default 0,
  sellid integer not null default 0,
  bit_zh integer not null default 1,
  bit_lr integer not null default 1
);
create index a_qtsr_mx_dh on a_qtsr_mx (dh);
create index a_qtsr_zhu_rq on a_qtsr_zhu (rq);
create table a_fykz_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  kid integer not null default 0,
  zhid integer not null default 0,
  fsid integer not null default 0,
  fp_no varchar(50),
  zhaiyao varchar(200),
  je numeric(18,4) not null default 0,
  wid integer not null default 0,
  uid integer not null default 0,
  shid integer,
  shrq @DATETIME@,
  bit_en integer not null default 0,
  bit_jz integer not null default 0,
  yw_kind varchar(30)
);
create table a_fykz_mx (
  autoid @AUTOID@,
  dh varchar(30) not null,
  kindid integer not null,
  je numeric(18,4) not null default 0,
  memo varchar(200),
  bmid integer not null default 0,
  sellid integer not null default 0,
  bit_zh integer not null default 1,
  bit_lr integer not null default 1
);
create index a_fykz_mx_dh on a_fykz_mx (dh);
create index a_fykz_zhu_rq on a_fykz_zhu (rq);
create table a_qtkx_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  kid integer not null default 0,
  zhid integer not null default 0,
  fsid integer not null default 0,
  fp_no varchar(50),
  zhaiyao varchar(200),
  je numeric(18,4) not null default 0,
  wid integer not null default 0,
  uid integer not null default 0,
  shid integer,
  shrq @DATETIME@,
  bit_en integer not null default 0,
  bit_jz integer not null default 0,
  yw_kind varchar(30)
);
create table a_qtkx_mx (
  autoid @AUTOID@,
  dh varchar(30) not null,
  kindid integer not null,
  je numeric(18,4) not null default 0,
  memo varchar(200),
  bmid integer not null default 0,
  sellid integer not null default 0,
  bit_zh integer not null default 1,
  bit_lr integer not null default 1
);
create index a_qtkx_mx_dh on a_qtkx_mx (dh);
create index a_qtkx_zhu_rq on a_qtkx_zhu (rq);
