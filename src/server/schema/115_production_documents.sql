-- The production documents: the material issue (jxc_ling), the material return (jxc_ltui)
-- and the production receipt (jxc_scrk). Goods documents without a partner whose header
-- names a department and the employee who takes or brings the goods, which every line
-- repeats for the stock rows it posts; a line may name the production task it serves
-- (scrw_dh). A return's lines name the issue line they bring back (old_dh, orderid1); a
-- receipt's lines carry the four parts of their cost.
create table jxc_ling_zhu (@GOODS_DOCUMENT_HEADER@, bmid integer not null, sellid integer not null);
create table jxc_ling_mx (@GOODS_DOCUMENT_LINE@, scrw_dh varchar(30));
create table jxc_ltui_zhu (@GOODS_DOCUMENT_HEADER@, bmid integer not null, sellid integer not null);
create table jxc_ltui_mx (@GOODS_DOCUMENT_LINE@, scrw_dh varchar(30));
create table jxc_scrk_zhu (@GOODS_DOCUMENT_HEADER@, bmid integer not null, sellid integer not null);
create table jxc_scrk_mx (@GOODS_DOCUMENT_LINE@, scrw_dh varchar(30),
  cailiao numeric(18,4) not null default 0, rengong numeric(18,4) not null default 0,
  zhizao numeric(18,4) not null default 0, fuzhu numeric(18,4) not null default 0);
create index jxc_ling_zhu_rq on jxc_ling_zhu (rq);
create index jxc_ltui_zhu_rq on jxc_ltui_zhu (rq);
create index jxc_scrk_zhu_rq on jxc_scrk_zhu (rq);
create unique index jxc_ling_mx_line on jxc_ling_mx (dh, orderid);
create unique index jxc_ltui_mx_line on jxc_ltui_mx (dh, orderid);
create unique index jxc_scrk_mx_line on jxc_scrk_mx (dh, orderid);
create index jxc_ltui_mx_source on jxc_ltui_mx (old_dh, orderid1);
create index jxc_ltui_mx_picino on jxc_ltui_mx (picino);
create index jxc_scrk_mx_picino on jxc_scrk_mx (picino);

create table jxc_ling_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_ltui_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_scrk_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_ling_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_ling_xlh_dh on jxc_ling_xlh (dh, mxid);
create table jxc_ltui_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_ltui_xlh_dh on jxc_ltui_xlh (dh, mxid);
create table jxc_scrk_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_scrk_xlh_dh on jxc_scrk_xlh (dh, mxid);
create table jxc_ling_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_ling_cc_dh on jxc_ling_cc (dh, mxid);
create table jxc_ltui_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_ltui_cc_dh on jxc_ltui_cc (dh, mxid);
create table jxc_scrk_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_scrk_cc_dh on jxc_scrk_cc (dh, mxid);

-- The production tasks, as far as the production receipt's look-up reads them: the task's
-- product (hid), start and planned end dates, the sales order it serves, and bit_end 1
-- once the task is closed. The task window adds what it keeps besides.
create table jxc_scrw_zhu (dh varchar(30) not null primary key, rq @DATETIME@, hid integer not null,
  beg_rq @DATETIME@, jhend_rq @DATETIME@, dd_dh varchar(30), wid integer, uid integer, bmid integer, sellid integer,
  bit_end integer not null default 0);
create index jxc_scrw_zhu_open on jxc_scrw_zhu (bit_end, hid);
