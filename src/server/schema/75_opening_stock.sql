-- Opening stock: the stock on hand when the system is taken into use, one row per goods
-- item, warehouse and attribute. Only jxc_kucun_csh_save and jxc_kucun_csh_del write it:
-- each row is numbered by the server (prefix "CS", its own dh) and is one stock batch
-- (jxc_kucun, doc_kind 'jxc_kucun_csh', picino "<dh>-<orderid>"), which the stock views,
-- the batch pop-up and later issues use like any receipt's batch. A period close sets
-- bit_jz on the rows dated up to its cut-off.
create table jxc_kucun_csh (
  autoid @AUTOID@,
  dh varchar(30) not null unique,
  orderid bigint not null unique,
  rq @DATETIME@ not null,
  hid integer not null,
  ckid integer not null,
  hkid integer not null,
  sellid integer not null default 0,
  jy_hjid integer not null,
  jy_h_bv numeric(18,6) not null default 1,
  jy_h_sl numeric(18,4) not null default 0,
  jy_h_dj numeric(18,6) not null default 0,
  h_sl numeric(18,4) not null default 0,
  h_dj numeric(18,6) not null default 0,
  h_je numeric(18,4) not null default 0,
  h_pihao varchar(50),
  h_scrq @DATETIME@,
  h_yxrq @DATETIME@,
  wid integer not null,
  uid integer not null,
  picino varchar(60),
  bit_jz integer not null default 0
);
create unique index jxc_kucun_csh_stock on jxc_kucun_csh (hid, ckid, hkid);
create index jxc_kucun_csh_rq on jxc_kucun_csh (rq);

-- The S/N rows and size-colour cells of an opening row (mxid = its autoid).
create table jxc_kucun_csh_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_kucun_csh_xlh_dh on jxc_kucun_csh_xlh (dh, mxid);
create table jxc_kucun_csh_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_kucun_csh_cc_dh on jxc_kucun_csh_cc (dh, mxid);
