-- The sales documents: quotation (jxc_xs_bj), order (jxc_xs_yd), delivery (jxc_xs_ck) and
-- return (jxc_xs_th), the same five tables as the purchase kinds. The quotation and the
-- order carry a delivery date and address; their tid is the invoice type a delivery taking
-- an order over inherits. Lines add the member points: fen (points per unit of money) and
-- fen_kou (the line's points, fen x h_je).
create table jxc_xs_bj_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null,
  kid integer not null,
  lxr varchar(50), tel varchar(100), jh_rq @DATETIME@, jh_dz varchar(200), zhaiyao varchar(200),
  wid integer not null, uid integer not null, shid integer, shrq @DATETIME@, tid integer,
  bit_en integer not null default 0, bit_jz integer not null default 0, yw_kind varchar(30),
  h_je numeric(18,4) not null default 0, zk_je numeric(18,4) not null default 0,
  t_je numeric(18,4) not null default 0, ys_je numeric(18,4) not null default 0,
  ss_je numeric(18,4) not null default 0, dhzk_je numeric(18,4) not null default 0,
  ws_je numeric(18,4) not null default 0,
  shifukuan numeric(18,4) not null default 0, zhaoling numeric(18,4) not null default 0
);
create table jxc_xs_yd_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null,
  kid integer not null,
  lxr varchar(50), tel varchar(100), jh_rq @DATETIME@, jh_dz varchar(200), zhaiyao varchar(200),
  wid integer not null, uid integer not null, shid integer, shrq @DATETIME@, tid integer,
  bit_en integer not null default 0, bit_jz integer not null default 0, yw_kind varchar(30),
  h_je numeric(18,4) not null default 0, zk_je numeric(18,4) not null default 0,
  t_je numeric(18,4) not null default 0, ys_je numeric(18,4) not null default 0,
  ss_je numeric(18,4) not null default 0, dhzk_je numeric(18,4) not null default 0,
  ws_je numeric(18,4) not null default 0,
  shifukuan numeric(18,4) not null default 0, zhaoling numeric(18,4) not null default 0
);
create table jxc_xs_ck_zhu (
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
create table jxc_xs_th_zhu (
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
create index jxc_xs_bj_zhu_rq on jxc_xs_bj_zhu (rq);
create index jxc_xs_yd_zhu_rq on jxc_xs_yd_zhu (rq);
create index jxc_xs_ck_zhu_rq on jxc_xs_ck_zhu (rq);
create index jxc_xs_th_zhu_rq on jxc_xs_th_zhu (rq);
create table jxc_xs_bj_mx (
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
  fen numeric(18,6) not null default 0, fen_kou numeric(18,4) not null default 0,
  picino varchar(60)
);
create table jxc_xs_yd_mx (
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
  fen numeric(18,6) not null default 0, fen_kou numeric(18,4) not null default 0,
  picino varchar(60)
);
create table jxc_xs_ck_mx (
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
  fen numeric(18,6) not null default 0, fen_kou numeric(18,4) not null default 0,
  picino varchar(60)
);
create table jxc_xs_th_mx (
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
  fen numeric(18,6) not null default 0, fen_kou numeric(18,4) not null default 0,
  picino varchar(60)
);
create unique index jxc_xs_bj_mx_line on jxc_xs_bj_mx (dh, orderid);
create unique index jxc_xs_yd_mx_line on jxc_xs_yd_mx (dh, orderid);
create unique index jxc_xs_ck_mx_line on jxc_xs_ck_mx (dh, orderid);
create unique index jxc_xs_th_mx_line on jxc_xs_th_mx (dh, orderid);
create index jxc_xs_yd_mx_source on jxc_xs_yd_mx (old_dh, orderid1);
create index jxc_xs_ck_mx_source on jxc_xs_ck_mx (old_dh, orderid1);
create index jxc_xs_th_mx_source on jxc_xs_th_mx (old_dh, orderid1);
create index jxc_xs_ck_mx_picino on jxc_xs_ck_mx (picino);
create index jxc_xs_th_mx_picino on jxc_xs_th_mx (picino);
create table jxc_xs_bj_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_xs_yd_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_xs_ck_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_xs_th_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_xs_ck_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_xs_ck_xlh_dh on jxc_xs_ck_xlh (dh, mxid);
create table jxc_xs_th_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_xs_th_xlh_dh on jxc_xs_th_xlh (dh, mxid);
create table jxc_xs_bj_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_xs_bj_cc_dh on jxc_xs_bj_cc (dh, mxid);
create table jxc_xs_yd_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_xs_yd_cc_dh on jxc_xs_yd_cc (dh, mxid);
create table jxc_xs_ck_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_xs_ck_cc_dh on jxc_xs_ck_cc (dh, mxid);
create table jxc_xs_th_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_xs_th_cc_dh on jxc_xs_th_cc (dh, mxid);

-- Receivables by customer, one row per source: the opening receivable (qc_je, what the
-- customer owed at the start), each approved delivery (ys_je) and return (ys_je negative),
-- and each line of an approved receivable settlement (ss_je received, zk_je written off;
-- negative when it settles a return: money paid back). What a customer owes is
-- qc_je + ys_je - ss_je - zk_je summed over the rows.
create view va_xs_ssrep as
select K.autoid kid, K.caption, K.qc_je, 0 ys_je, 0 ss_je, 0 zk_je, K.qc_rq rq, '' dh
  from zl_qy_kehu K
union all
select K.autoid, K.caption, 0, ZH.ys_je, 0, 0, ZH.rq, ZH.dh
  from jxc_xs_ck_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid where ZH.bit_en = 1
union all
select K.autoid, K.caption, 0, -ZH.ys_je, 0, 0, ZH.rq, ZH.dh
  from jxc_xs_th_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid where ZH.bit_en = 1
union all
select K.autoid, K.caption, 0, 0,
       case when exists (select 1 from jxc_xs_th_zhu T where T.dh = M.yw_dh) then -M.fk_je else M.fk_je end,
       case when exists (select 1 from jxc_xs_th_zhu T where T.dh = M.yw_dh) then -M.zk_je else M.zk_je end,
       S.rq, S.dh
  from jxc_xs_ss_mx M join jxc_xs_ss_zhu S on S.dh = M.dh join zl_qy_kehu K on K.autoid = S.kid
 where S.bit_en = 1;

-- Member points by customer: what approved deliveries earned less what approved returns
-- gave back.
create view va_h_jifen as
select K.autoid kid, K.caption, coalesce(sum(P.fen), 0) fen
  from zl_qy_kehu K
  left join (select ZH.kid, M.fen_kou fen from jxc_xs_ck_mx M join jxc_xs_ck_zhu ZH on ZH.dh = M.dh where ZH.bit_en = 1
             union all
             select ZH.kid, -M.fen_kou from jxc_xs_th_mx M join jxc_xs_th_zhu ZH on ZH.dh = M.dh where ZH.bit_en = 1) P
    on P.kid = K.autoid
 group by K.autoid, K.caption;

