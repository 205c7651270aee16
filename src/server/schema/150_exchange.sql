-- Exchange plans (h_huan_set) and exchange sales (h_huan). A plan offers goods to members
-- for a money price plus points per unit within its validity range; only approved plans'
-- valid lines (bit_yx = 1) are offered. An exchange sale is a goods document that issues
-- stock to a member customer and takes the lines' points (fen_kou) from the member.
create table h_huan_set_zhu (
  dh varchar(30) not null primary key,
  name varchar(100),
  rq @DATETIME@ not null,
  begrq @DATETIME@, endrq @DATETIME@,
  zhaiyao varchar(200),
  bmid integer, sellid integer,
  wid integer not null, uid integer not null, shid integer, shrq @DATETIME@,
  bit_en integer not null default 0, bit_jz integer not null default 0, yw_kind varchar(30),
  state varchar(50)
);
create table h_huan_set_mx (
  autoid @AUTOID@,
  dh varchar(30) not null,
  hid integer not null, hkid integer not null,
  h_dj numeric(18,6) not null default 0,
  h_sl numeric(18,4) not null default 0,
  fen numeric(18,4) not null default 0,
  bit_yx integer not null default 0,
  h_memo varchar(200)
);
create index h_huan_set_mx_dh on h_huan_set_mx (dh);
create index h_huan_set_mx_hid on h_huan_set_mx (hid);

create table h_huan_zhu (@GOODS_DOCUMENT_HEADER@, kid integer not null,
  lxr varchar(50), tel varchar(100), fk_rq @DATETIME@, fp_no varchar(50), tid integer);
create table h_huan_mx (@GOODS_DOCUMENT_LINE@,
  fen numeric(18,6) not null default 0, fen_kou numeric(18,4) not null default 0);
create index h_huan_zhu_rq on h_huan_zhu (rq);
create index h_huan_zhu_kid on h_huan_zhu (kid);
create unique index h_huan_mx_line on h_huan_mx (dh, orderid);
create index h_huan_mx_picino on h_huan_mx (picino);
create table h_huan_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table h_huan_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index h_huan_xlh_dh on h_huan_xlh (dh, mxid);
create table h_huan_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create unique index h_huan_cc_cell on h_huan_cc (dh, mxid, colorid, chimaid);
