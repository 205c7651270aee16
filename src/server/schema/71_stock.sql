-- The stock ledger (server/stock). One row per batch: a receiving line of an approved
-- document creates it (doc_kind, dh, orderid name that line) with its quantity h_sl at its
-- unit cost h_dj (the discounted price before tax); issues raise the consumed quantity
-- h_sl_c. A batch's stock is h_sl - h_sl_c.
create table jxc_kucun (
  autoid @AUTOID@,
  picino varchar(60) not null unique,
  hid integer not null,
  ckid integer not null,
  hkid integer not null,
  sellid integer not null default 0,
  h_sl numeric(18,4) not null,
  h_sl_c numeric(18,4) not null default 0,
  h_dj numeric(18,6) not null default 0,
  h_pihao varchar(50),
  h_scrq @DATETIME@,
  h_yxrq @DATETIME@,
  doc_kind varchar(30) not null,
  dh varchar(30) not null,
  orderid bigint not null,
  rq @DATETIME@ not null default @NOW@
);
create index jxc_kucun_stock on jxc_kucun (hid, ckid, hkid);
create index jxc_kucun_doc on jxc_kucun (doc_kind, dh);

-- Every consumption of an issuing line: which batch gave how much at which unit cost. A
-- row without picino is stock issued beyond the batches of a goods item whose stock is not
-- accounted (zl_hp.bit_sell = 1). Reversing the issue gives each batch back exactly this.
create table jxc_kucun_xh (
  autoid @AUTOID@,
  picino varchar(60),
  hid integer not null,
  ckid integer not null,
  hkid integer not null,
  sl numeric(18,4) not null,
  h_dj numeric(18,6) not null default 0,
  doc_kind varchar(30) not null,
  dh varchar(30) not null,
  orderid bigint not null
);
create index jxc_kucun_xh_doc on jxc_kucun_xh (doc_kind, dh);
create index jxc_kucun_xh_stock on jxc_kucun_xh (hid, ckid, hkid);

-- S/N and size-colour stock: signed movements posted from an approved document's S/N rows
-- and size-colour cells (+ received, - issued), removed again by its reverse approval.
create table jxc_kucun_xlh (
  autoid @AUTOID@,
  xlh varchar(100) not null,
  hid integer not null,
  ckid integer not null,
  hkid integer not null,
  sl numeric(18,4) not null,
  doc_kind varchar(30) not null,
  dh varchar(30) not null,
  mxid integer not null
);
create index jxc_kucun_xlh_xlh on jxc_kucun_xlh (xlh, hid);
create index jxc_kucun_xlh_doc on jxc_kucun_xlh (doc_kind, dh);
create table jxc_kucun_cc (
  autoid @AUTOID@,
  hid integer not null,
  ckid integer not null,
  hkid integer not null,
  colorid integer not null,
  chimaid integer not null,
  sl numeric(18,4) not null,
  doc_kind varchar(30) not null,
  dh varchar(30) not null,
  mxid integer not null
);
create index jxc_kucun_cc_stock on jxc_kucun_cc (hid, ckid, hkid);
create index jxc_kucun_cc_doc on jxc_kucun_cc (doc_kind, dh);

-- Stock per goods item, warehouse and attribute: what the batches hold, less what was
-- issued beyond them.
create view vjxc_kucun_zhu as
  select S.hid, S.ckid, S.hkid, H.h_code, H.h_name, H.h_xh, C.name ck_name, K.name hk_name,
         sum(S.sl) kc_sl, sum(S.je) kc_je
  from (select hid, ckid, hkid, h_sl - h_sl_c sl, (h_sl - h_sl_c) * h_dj je from jxc_kucun
        union all
        select hid, ckid, hkid, -sl, -sl * h_dj from jxc_kucun_xh where picino is null) S
  join zl_hp H on H.autoid = S.hid
  join zl_ck C on C.autoid = S.ckid
  join zl_hk K on K.autoid = S.hkid
  group by S.hid, S.ckid, S.hkid, H.h_code, H.h_name, H.h_xh, C.name, K.name;

-- Stock per batch number and dates (the batch pop-up): batches with stock left.
create view vjxc_zl_ph as
  select B.hid, B.ckid, B.hkid, H.h_code, H.h_name, C.name ck_name, K.name hk_name,
         B.h_pihao, B.h_scrq, B.h_yxrq, sum(B.h_sl - B.h_sl_c) kc_sl
  from jxc_kucun B
  join zl_hp H on H.autoid = B.hid
  join zl_ck C on C.autoid = B.ckid
  join zl_hk K on K.autoid = B.hkid
  where B.h_sl <> B.h_sl_c
  group by B.hid, B.ckid, B.hkid, H.h_code, H.h_name, C.name, K.name, B.h_pihao, B.h_scrq, B.h_yxrq;

-- S/N stock per serial number, goods item, warehouse and attribute.
create view vjxc_xlh_kucun_zhu as
  select xlh, hid, ckid, hkid, sum(sl) kc_sl
  from jxc_kucun_xlh
  group by xlh, hid, ckid, hkid;

-- Size-colour stock per cell; chima is the size's name.
create view vjcc_jxc_kucun_mx as
  select S.hid, S.ckid, S.hkid, S.colorid, S.chimaid, M.name chima, sum(S.sl) kc_sl
  from jxc_kucun_cc S
  join zl_chima M on M.autoid = S.chimaid
  group by S.hid, S.ckid, S.hkid, S.colorid, S.chimaid, M.name;
