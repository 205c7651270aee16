-- The warehouse documents the transfer and count reports read: the stock transfer
-- (jxc_kc_db), which moves goods from one warehouse and attribute (ckid, hkid) to another
-- (ckid_m, hkid_m), and the stock count (jxc_kc_pd), whose line holds the book quantity
-- kc_sl, the counted pd_sl and their difference h_sl. Both name a supplier (kid) and keep
-- the department and handling employee per line. Types as in 70_documents.sql.
create table jxc_kc_db_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null,
  kid integer not null,
  lxr varchar(50), tel varchar(100), zhaiyao varchar(200),
  wid integer not null, uid integer not null, shid integer, shrq @DATETIME@,
  bit_en integer not null default 0, bit_jz integer not null default 0
);
create table jxc_kc_pd_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null,
  kid integer not null,
  zhaiyao varchar(200),
  wid integer not null, uid integer not null, shid integer, shrq @DATETIME@,
  bit_en integer not null default 0, bit_jz integer not null default 0
);
create index jxc_kc_db_zhu_rq on jxc_kc_db_zhu (rq);
create index jxc_kc_pd_zhu_rq on jxc_kc_pd_zhu (rq);

create table jxc_kc_db_mx (
  autoid @AUTOID@,
  dh varchar(30) not null, orderid bigint not null,
  hid integer not null, jy_hjid integer not null,
  ckid integer not null, hkid integer not null, ckid_m integer not null, hkid_m integer not null,
  bmid integer not null, sellid integer not null,
  canshua numeric(18,6) not null default 0, canshub numeric(18,6) not null default 0,
  canshuc numeric(18,6) not null default 0, canshud numeric(18,6) not null default 0,
  canshue numeric(18,6) not null default 0, canshuf numeric(18,6) not null default 0,
  jy_h_bv numeric(18,6) not null default 1, jy_h_sl numeric(18,4) not null default 0,
  jy_h_dj numeric(18,6) not null default 0,
  h_sl numeric(18,4) not null default 0, h_dj numeric(18,6) not null default 0,
  zk_bl numeric(18,4) not null default 100, zk_dj numeric(18,6) not null default 0,
  zk_je numeric(18,4) not null default 0, h_je numeric(18,4) not null default 0,
  T_lv numeric(18,4) not null default 0, t_dj numeric(18,6) not null default 0,
  t_je numeric(18,4) not null default 0, HT_je numeric(18,4) not null default 0,
  bit_zp integer not null default 0,
  h_pihao varchar(50), h_scrq @DATETIME@, h_yxrq @DATETIME@, h_memo varchar(200), h_memo_cc varchar(500),
  old_sl numeric(18,4) not null default 0, old_dh varchar(30), old_rq @DATETIME@,
  fy_je numeric(18,4) not null default 0, h_dj_zl numeric(18,6) not null default 0
);
-- picino: the stock batch the approved line posted, which reverse approval reads.
create table jxc_kc_pd_mx (
  autoid @AUTOID@,
  dh varchar(30) not null, orderid bigint not null,
  hid integer not null, jy_hjid integer not null, hkid integer not null, ckid integer not null,
  bmid integer not null, sellid integer not null,
  kc_sl numeric(18,4) not null default 0, pd_sl numeric(18,4) not null default 0,
  h_sl numeric(18,4) not null default 0, h_dj_zl numeric(18,6) not null default 0,
  h_dj numeric(18,6) not null default 0, h_je numeric(18,4) not null default 0,
  h_pihao varchar(50), h_scrq @DATETIME@, h_yxrq @DATETIME@, h_memo varchar(200), h_memo_cc varchar(500),
  picino varchar(60)
);
create unique index jxc_kc_db_mx_line on jxc_kc_db_mx (dh, orderid);
create unique index jxc_kc_pd_mx_line on jxc_kc_pd_mx (dh, orderid);

-- The report types of the transfer report (kind 调拨) and the count report (kind 盘点).
create table jxc_kcqtrep_set (
  autoid @AUTOID@,
  kind varchar(30) not null,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
