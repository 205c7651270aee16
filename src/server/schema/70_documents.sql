-- The purchase documents: order (jxc_cg_yd), receipt (jxc_cg_rk) and return (jxc_cg_th).
-- Every goods document kind has the same five tables: the header <kind>_zhu keyed by its
-- number dh, the lines <kind>_mx, the line formulas <kind>_gs, the S/N rows <kind>_xlh and
-- the size-colour cells <kind>_cc. The procedures of server/documents write them.
-- Quantities are numeric(18,4), prices and ratios numeric(18,6), amounts numeric(18,4),
-- tax rates (fractions) numeric(18,4); flags are integers 0/1.
--
-- Header totals: h_je (before tax), zk_je (discount), t_je (tax), ys_je (owed: the sum of
-- the lines' HT_je); the payable: ss_je (paid), dhzk_je (written off), ws_je (still owed
-- once approved); shifukuan and zhaoling are the cash handed over and the change.
create table jxc_cg_yd_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null,
  kid integer not null,
  lxr varchar(50), tel varchar(100), jh_rq @DATETIME@, jh_dz varchar(200), zhaiyao varchar(200),
  wid integer not null, uid integer not null, shid integer, shrq @DATETIME@,
  bit_en integer not null default 0, bit_jz integer not null default 0, yw_kind varchar(30),
  h_je numeric(18,4) not null default 0, zk_je numeric(18,4) not null default 0,
  t_je numeric(18,4) not null default 0, ys_je numeric(18,4) not null default 0,
  ss_je numeric(18,4) not null default 0, dhzk_je numeric(18,4) not null default 0,
  ws_je numeric(18,4) not null default 0,
  shifukuan numeric(18,4) not null default 0, zhaoling numeric(18,4) not null default 0
);
create table jxc_cg_rk_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null,
  kid integer not null,
  lxr varchar(50), tel varchar(100), fk_rq @DATETIME@, fp_no varchar(50), zhaiyao varchar(200),
  wid integer not null, uid integer not null, shid integer, shrq @DATETIME@, tid integer, fsid integer,
  bit_en integer not null default 0, bit_jz integer not null default 0, yw_kind varchar(30),
  h_je numeric(18,4) not null default 0, zk_je numeric(18,4) not null default 0,
  t_je numeric(18,4) not null default 0, ys_je numeric(18,4) not null default 0,
  ss_je numeric(18,4) not null default 0, dhzk_je numeric(18,4) not null default 0,
  ws_je numeric(18,4) not null default 0,
  shifukuan numeric(18,4) not null default 0, zhaoling numeric(18,4) not null default 0
);
create table jxc_cg_th_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null,
  kid integer not null,
  lxr varchar(50), tel varchar(100), fk_rq @DATETIME@, fp_no varchar(50), zhaiyao varchar(200),
  wid integer not null, uid integer not null, shid integer, shrq @DATETIME@, tid integer, fsid integer,
  bit_en integer not null default 0, bit_jz integer not null default 0, yw_kind varchar(30),
  h_je numeric(18,4) not null default 0, zk_je numeric(18,4) not null default 0,
  t_je numeric(18,4) not null default 0, ys_je numeric(18,4) not null default 0,
  ss_je numeric(18,4) not null default 0, dhzk_je numeric(18,4) not null default 0,
  ws_je numeric(18,4) not null default 0,
  shifukuan numeric(18,4) not null default 0, zhaoling numeric(18,4) not null default 0
);
create index jxc_cg_yd_zhu_rq on jxc_cg_yd_zhu (rq);
create index jxc_cg_rk_zhu_rq on jxc_cg_rk_zhu (rq);
create index jxc_cg_th_zhu_rq on jxc_cg_th_zhu (rq);

-- Lines. orderid is the line's key within its document (drawn by the server); a line
-- taken over from a source document keeps the source's number in old_dh and the source
-- line's orderid in orderid1. old_sl on a source line is the quantity later documents
-- have taken from it; on a taken-over line, the source line's quantity. picino names the
-- stock batch a receiving line created.
create table jxc_cg_yd_mx (
  autoid @AUTOID@,
  dh varchar(30) not null, orderid bigint not null, orderid1 bigint,
  hid integer not null, jy_hjid integer not null, hkid integer not null, ckid integer not null,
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
  fy_je numeric(18,4) not null default 0, h_dj_zl numeric(18,6) not null default 0,
  picino varchar(60)
);
create table jxc_cg_rk_mx (
  autoid @AUTOID@,
  dh varchar(30) not null, orderid bigint not null, orderid1 bigint,
  hid integer not null, jy_hjid integer not null, hkid integer not null, ckid integer not null,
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
  fy_je numeric(18,4) not null default 0, h_dj_zl numeric(18,6) not null default 0,
  picino varchar(60)
);
create table jxc_cg_th_mx (
  autoid @AUTOID@,
  dh varchar(30) not null, orderid bigint not null, orderid1 bigint,
  hid integer not null, jy_hjid integer not null, hkid integer not null, ckid integer not null,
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
  fy_je numeric(18,4) not null default 0, h_dj_zl numeric(18,6) not null default 0,
  picino varchar(60)
);
create unique index jxc_cg_yd_mx_line on jxc_cg_yd_mx (dh, orderid);
create unique index jxc_cg_rk_mx_line on jxc_cg_rk_mx (dh, orderid);
create unique index jxc_cg_th_mx_line on jxc_cg_th_mx (dh, orderid);
create index jxc_cg_yd_mx_source on jxc_cg_yd_mx (old_dh, orderid1);
create index jxc_cg_rk_mx_source on jxc_cg_rk_mx (old_dh, orderid1);
create index jxc_cg_th_mx_source on jxc_cg_th_mx (old_dh, orderid1);
create index jxc_cg_rk_mx_picino on jxc_cg_rk_mx (picino);
create index jxc_cg_th_mx_picino on jxc_cg_th_mx (picino);

-- Line formulas (at most six per kind, by order1), S/N rows and size-colour cells; mxid
-- is the autoid of the line they belong to.
create table jxc_cg_yd_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_cg_rk_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_cg_th_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_cg_yd_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create table jxc_cg_rk_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create table jxc_cg_th_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_cg_rk_xlh_dh on jxc_cg_rk_xlh (dh, mxid);
create index jxc_cg_th_xlh_dh on jxc_cg_th_xlh (dh, mxid);
create table jxc_cg_yd_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create table jxc_cg_rk_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create table jxc_cg_th_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_cg_yd_cc_dh on jxc_cg_yd_cc (dh, mxid);
create index jxc_cg_rk_cc_dh on jxc_cg_rk_cc (dh, mxid);
create index jxc_cg_th_cc_dh on jxc_cg_th_cc (dh, mxid);

-- Payable settlements (the money subsystem fills them): the header names the money account
-- and the settlement method, each line the goods document it settles (yw_dh), what it paid
-- (fk_je) and wrote off (zk_je); bit_xk marks the line of a cash settlement.
create table jxc_cg_yy_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  kid integer not null default 0,
  zhid integer not null default 0,
  fsid integer not null default 0,
  wid integer not null default 0,
  uid integer not null default 0,
  bit_en integer not null default 0,
  bit_jz integer not null default 0
);
create table jxc_cg_yy_mx (
  autoid @AUTOID@,
  dh varchar(30) not null,
  yw_dh varchar(30) not null,
  bmid integer not null default 0,
  sellid integer not null default 0,
  zk_je numeric(18,4) not null default 0,
  fk_je numeric(18,4) not null default 0,
  bit_xk integer not null default 0
);
create index jxc_cg_yy_mx_yw_dh on jxc_cg_yy_mx (yw_dh);
create index cpz_zhu_yw_dh on cpz_zhu (yw_dh);
