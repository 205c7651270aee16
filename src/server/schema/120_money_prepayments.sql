-- Supplier prepayments (jxc_cg_yf, prefix "CY") and customer advances (jxc_xs_ys, prefix
-- "XS"): one row per document with one amount paid to or received from the partner kid,
-- through the account zhid by the method fsid; rq_ym is the accounting month "yyyymm".
-- yw_kind holds the kind's caption, as on every numbered document.
create table jxc_cg_yf_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  rq_ym varchar(6),
  kid integer not null default 0,
  zhaiyao varchar(200),
  je numeric(18,4) not null default 0,
  zhid integer not null default 0,
  fsid integer not null default 0,
  wid integer not null default 0,
  uid integer not null default 0,
  shid integer,
  shrq @DATETIME@,
  bit_en integer not null default 0,
  bit_jz integer not null default 0,
  yw_kind varchar(30)
);
create table jxc_xs_ys_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  rq_ym varchar(6),
  kid integer not null default 0,
  zhaiyao varchar(200),
  je numeric(18,4) not null default 0,
  zhid integer not null default 0,
  fsid integer not null default 0,
  wid integer not null default 0,
  uid integer not null default 0,
  shid integer,
  shrq @DATETIME@,
  bit_en integer not null default 0,
  bit_jz integer not null default 0,
  yw_kind varchar(30)
);
create index jxc_cg_yf_zhu_kid on jxc_cg_yf_zhu (kid);
create index jxc_xs_ys_zhu_kid on jxc_xs_ys_zhu (kid);
