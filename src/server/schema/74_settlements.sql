-- Payable and receivable settlements: a header per settlement document (the payable
-- jxc_cg_yy, prefix "YY"; the receivable jxc_xs_ss, prefix "SS") and one line per goods
-- document it settles (yw_dh) with the amount paid (fk_je) and written off (zk_je).
-- bit_yf is the type: 0 settled with money (account zhid and method fsid), 1 against the
-- partner's prepayments. bit_xk marks the line a cash settlement wrote when its goods
-- document was approved; rq_ym is the accounting month "yyyymm".
alter table jxc_cg_yy_zhu add column rq_ym varchar(6);
alter table jxc_cg_yy_zhu add column fp_no varchar(50);
alter table jxc_cg_yy_zhu add column zhaiyao varchar(200);
alter table jxc_cg_yy_zhu add column bit_yf integer not null default 0;
alter table jxc_cg_yy_zhu add column shid integer;
alter table jxc_cg_yy_zhu add column shrq @DATETIME@;
alter table jxc_cg_yy_mx add column memo varchar(200);

create table jxc_xs_ss_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  rq_ym varchar(6),
  kid integer not null default 0,
  fp_no varchar(50),
  zhaiyao varchar(200),
  zhid integer not null default 0,
  fsid integer not null default 0,
  bit_yf integer not null default 0,
  wid integer not null default 0,
  uid integer not null default 0,
  shid integer,
  shrq @DATETIME@,
  bit_en integer not null default 0,
  bit_jz integer not null default 0
);
create table jxc_xs_ss_mx (
  autoid @AUTOID@,
  dh varchar(30) not null,
  yw_dh varchar(30) not null,
  bmid integer not null default 0,
  sellid integer not null default 0,
  zk_je numeric(18,4) not null default 0,
  fk_je numeric(18,4) not null default 0,
  memo varchar(200),
  bit_xk integer not null default 0
);
create index jxc_cg_yy_mx_dh on jxc_cg_yy_mx (dh);
create index jxc_xs_ss_mx_dh on jxc_xs_ss_mx (dh);
create index jxc_xs_ss_mx_yw_dh on jxc_xs_ss_mx (yw_dh);

-- The names of a settlement's type (bit_yf) by side: the settlement windows show and
-- check them.
create table zl_bit (
  autoid @AUTOID@,
  bitid integer not null,
  name varchar(50) not null,
  kind varchar(50) not null
);
