-- The master lists every document draws on. Names that documents look up (goods codes,
-- partner codes and names, dictionary names, tree codes and captions) are unique here,
-- so a lookup by text finds one row.
create table zl_bumen (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  bit_en integer not null default 1
);
create table zl_h_jldw (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  bit_en integer not null default 1
);
create table zl_h_pinpai (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  bit_en integer not null default 1
);
create table zl_fangshi (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  bit_en integer not null default 1,
  bit_mrxk integer not null default 0
);
create table zl_churu (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  bit_ru integer not null default 0,
  bit_en integer not null default 1
);
update zl_hk set name = name || '-' || autoid
  where exists (select 1 from zl_hk k where k.name = zl_hk.name and k.autoid < zl_hk.autoid);
create unique index zl_hk_name on zl_hk (name);
update zl_ck set name = name || '-' || autoid
  where exists (select 1 from zl_ck k where k.name = zl_ck.name and k.autoid < zl_ck.autoid);
create unique index zl_ck_name on zl_ck (name);
-- The display texts of bit_sell and the other yes/no flags.
create table czl_bit_vis (
  en integer not null primary key,
  name varchar(10) not null
);
-- Account subjects: installation data of the set; allname is the full name pickers show.
create table czl_km (
  autoid @AUTOID@,
  code varchar(20) not null unique,
  name varchar(100) not null,
  allname varchar(200) not null unique,
  caption varchar(130) not null unique,
  bit_en integer not null default 1
);
-- The tree tables: id equals autoid, caption is code-name (pickers resolve it back).
create table zl_h_kind (
  autoid @AUTOID@,
  id integer,
  pid integer not null default 0,
  code varchar(20) not null unique,
  name varchar(100) not null,
  caption varchar(130) unique,
  pym varchar(50),
  bit_en integer not null default 1
);
create table zl_qy (
  autoid @AUTOID@,
  id integer,
  pid integer not null default 0,
  code varchar(20) not null unique,
  name varchar(100) not null,
  caption varchar(130) unique,
  pym varchar(50),
  bit_gys integer not null default 0,
  bit_en integer not null default 1
);
create table zl_shzhi (
  autoid @AUTOID@,
  id integer,
  pid integer not null default 0,
  code varchar(20) not null unique,
  name varchar(100) not null,
  caption varchar(130) unique,
  kmid integer not null default 0,
  bit_sh integer not null default 0,
  bit_en integer not null default 1
);
create table zl_qtkx (
  autoid @AUTOID@,
  id integer,
  pid integer not null default 0,
  code varchar(20) not null unique,
  name varchar(100) not null,
  caption varchar(130) unique,
  kmid integer not null default 0,
  bit_zh integer not null default 0,
  bit_en integer not null default 1
);
-- sqlite only
create trigger zl_h_kind_fill after insert on zl_h_kind for each row
begin
  update zl_h_kind set id = new.autoid, caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_h_kind_caption after update of code, name on zl_h_kind for each row
begin
  update zl_h_kind set caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qy_fill after insert on zl_qy for each row
begin
  update zl_qy set id = new.autoid, caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qy_caption after update of code, name on zl_qy for each row
begin
  update zl_qy set caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_shzhi_fill after insert on zl_shzhi for each row
begin
  update zl_shzhi set id = new.autoid, caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_shzhi_caption after update of code, name on zl_shzhi for each row
begin
  update zl_shzhi set caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qtkx_fill after insert on zl_qtkx for each row
begin
  update zl_qtkx set id = new.autoid, caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qtkx_caption after update of code, name on zl_qtkx for each row
begin
  update zl_qtkx set caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- postgres only
create function tl_tree_row_fill() returns trigger language plpgsql as $$
begin
  new.id := new.autoid;
  new.caption := new.code || '-' || new.name;
  return new;
end
$$;
-- postgres only
create trigger zl_h_kind_fill before insert or update of code, name on zl_h_kind for each row
  execute function tl_tree_row_fill();
-- postgres only
create trigger zl_qy_fill before insert or update of code, name on zl_qy for each row
  execute function tl_tree_row_fill();
-- postgres only
create trigger zl_shzhi_fill before insert or update of code, name on zl_shzhi for each row
  execute function tl_tree_row_fill();
-- postgres only
create trigger zl_qtkx_fill before insert or update of code, name on zl_qtkx for each row
  execute function tl_tree_row_fill();
-- Stock account classes: six subject ids, 0 when none.
create table zl_h_km (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  kmid_ru integer not null default 0,
  kmid_chu integer not null default 0,
  kmid_cun integer not null default 0,
  kmid_tiao integer not null default 0,
  kmid_zeng integer not null default 0,
  kmid_zk integer not null default 0
);
create view v_zl_h_km as
  select C.*, R.allname r_km, S.allname s_km, CU.allname c_km, T.allname t_km, Z.allname z_km, ZK.allname zk_km
  from zl_h_km C
  left outer join czl_km R on C.kmid_ru = R.autoid
  left outer join czl_km S on C.kmid_chu = S.autoid
  left outer join czl_km CU on C.kmid_cun = CU.autoid
  left outer join czl_km T on C.kmid_tiao = T.autoid
  left outer join czl_km Z on C.kmid_zeng = Z.autoid
  left outer join czl_km ZK on C.kmid_zk = ZK.autoid;
-- Colours, sizes and their groups.
create table zl_color (
  autoid @AUTOID@,
  code varchar(20) not null unique,
  name varchar(50) not null unique,
  bit_en integer not null default 1,
  bit_check integer not null default 0
);
create table zl_chima (
  autoid @AUTOID@,
  code varchar(20) not null unique,
  name varchar(50) not null unique,
  bit_en integer not null default 1,
  bit_check integer not null default 0
);
create table zl_zuco (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  bit_en integer not null default 1
);
create table zl_zucm (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  bit_en integer not null default 1
);
create table zl_colorzu (
  autoid @AUTOID@,
  zuid integer not null,
  colorid integer not null,
  bit_en integer not null default 1,
  bit_check integer not null default 0,
  unique (zuid, colorid)
);
create table zl_chimazu (
  autoid @AUTOID@,
  zuid integer not null,
  chimaid integer not null,
  bit_en integer not null default 1,
  bit_check integer not null default 0,
  unique (zuid, chimaid)
);
-- Goods items.
create table zl_hp (
  autoid @AUTOID@,
  h_code varchar(50) not null unique,
  h_name varchar(100) not null,
  h_xh varchar(100) not null default '',
  h_tm varchar(50),
  h_pym varchar(50),
  h_color varchar(50),
  h_chima varchar(50),
  h_kindid integer not null,
  h_Pid integer not null,
  h_Jid integer not null,
  h_gid integer,
  h_kmid integer not null,
  h_cbname varchar(20) not null default '先进先出法',
  h_kjid integer,
  h_bv numeric(18,4) not null default 1,
  h_jia_cg_can numeric(18,4) not null default 0,
  h_jia_ls_can numeric(18,4) not null default 0,
  h_jia_ls_zd numeric(18,4) not null default 0,
  h_jia_hy numeric(18,4) not null default 0,
  h_jia_pf_can numeric(18,4) not null default 0,
  h_jia_pf_zd numeric(18,4) not null default 0,
  kc_dj numeric(18,4) not null default 0,
  kc_sl numeric(18,4) not null default 0,
  kc_je numeric(18,4) not null default 0,
  h_kc_sh numeric(18,4) not null default 0,
  h_kc_xia numeric(18,4) not null default 0,
  memo varchar(200),
  bit_en integer not null default 1,
  bit_sell integer not null default 0,
  bit_xlh integer not null default 0,
  bit_cc integer not null default 0,
  bit_ph integer not null default 0,
  zucoid integer,
  zucmid integer,
  cc_tm varchar(50),
  bit_check integer not null default 0,
  HId integer,
  gz_lr_bv numeric(18,4) not null default 0,
  gz_sl_tc numeric(18,4) not null default 0,
  gz_jg_base varchar(20),
  gz_jg_bv numeric(18,4) not null default 0,
  gz_jg_g_bv numeric(18,4) not null default 0,
  gz_jg_d_bv numeric(18,4) not null default 0
);
create index zl_hp_kindid on zl_hp (h_kindid);
-- Alternative units and allowed attributes of a goods item: one row per unit or attribute.
create table zl_hp_hj (
  autoid @AUTOID@,
  hid integer not null,
  hjid integer not null,
  bv numeric(18,6) not null default 1,
  kind varchar(20) not null,
  bit_en integer not null default 1,
  bit_cg integer not null default 0,
  bit_xs integer not null default 0,
  bit_kc integer not null default 0,
  unique (hid, hjid)
);
create table zl_hp_hk (
  autoid @AUTOID@,
  hid integer not null,
  hkid integer not null,
  bit_en integer not null default 1,
  bit_cg integer not null default 0,
  bit_xs integer not null default 0,
  bit_check integer not null default 0,
  unique (hid, hkid)
);
-- Partners. caption is code-name, by which documents pick them.
create table zl_qy_gys (
  autoid @AUTOID@,
  K_code varchar(50) not null unique,
  K_name varchar(100) not null unique,
  caption varchar(160) unique,
  qyid integer not null,
  K_lxr varchar(50),
  K_tel varchar(50),
  K_shouji varchar(50),
  K_dizhi varchar(200),
  K_bank varchar(100),
  K_bankNo varchar(50),
  K_taxno varchar(50),
  memo varchar(200),
  wid integer not null default 0,
  kmid integer not null default 0,
  kmid_yf integer not null default 0,
  bit_en integer not null default 1,
  qc_rq @DATETIME@,
  qc_je numeric(18,4) not null default 0
);
create table zl_qy_kehu (
  autoid @AUTOID@,
  K_code varchar(50) not null unique,
  K_name varchar(100) not null unique,
  caption varchar(160) unique,
  qyid integer not null,
  K_lxr varchar(50),
  K_tel varchar(50),
  K_shouji varchar(50),
  K_dizhi varchar(200),
  K_bank varchar(100),
  K_bankNo varchar(50),
  K_taxno varchar(50),
  memo varchar(200),
  wid integer not null default 0,
  kmid integer not null default 0,
  kmid_yf integer not null default 0,
  bit_en integer not null default 1,
  qc_rq @DATETIME@,
  qc_je numeric(18,4) not null default 0,
  H_code varchar(50),
  H_sfz varchar(50),
  H_begrq @DATETIME@,
  H_endrq @DATETIME@,
  H_kind varchar(20),
  h_brith @DATETIME@,
  xyd_je numeric(18,4) not null default 0
);
-- A member card names one customer.
create unique index zl_qy_kehu_h_code on zl_qy_kehu (H_code) where H_code is not null and H_code <> '';
-- sqlite only
create trigger zl_qy_gys_caption after insert on zl_qy_gys for each row
begin
  update zl_qy_gys set caption = new.K_code || '-' || new.K_name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qy_gys_recaption after update of K_code, K_name on zl_qy_gys for each row
begin
  update zl_qy_gys set caption = new.K_code || '-' || new.K_name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qy_kehu_caption after insert on zl_qy_kehu for each row
begin
  update zl_qy_kehu set caption = new.K_code || '-' || new.K_name where autoid = new.autoid;
end;
-- sqlite only
create trigger zl_qy_kehu_recaption after update of K_code, K_name on zl_qy_kehu for each row
begin
  update zl_qy_kehu set caption = new.K_code || '-' || new.K_name where autoid = new.autoid;
end;
-- postgres only
create function tl_partner_caption() returns trigger language plpgsql as $$
begin
  new.caption := new.K_code || '-' || new.K_name;
  return new;
end
$$;
-- postgres only
create trigger zl_qy_gys_caption before insert or update of K_code, K_name on zl_qy_gys for each row
  execute function tl_partner_caption();
-- postgres only
create trigger zl_qy_kehu_caption before insert or update of K_code, K_name on zl_qy_kehu for each row
  execute function tl_partner_caption();
-- Money accounts; je is the balance the server keeps.
create table zl_zhanghu (
  autoid @AUTOID@,
  name varchar(50) not null unique,
  wid integer not null default 0,
  kind varchar(20),
  kmid integer not null default 0,
  bankno varchar(50),
  bank varchar(100),
  bit_en integer not null default 1,
  bit_mrxk integer not null default 0,
  je numeric(18,4) not null default 0,
  qc_rq @DATETIME@,
  qc_je numeric(18,4) not null default 0
);
create table zl_tv (
  autoid @AUTOID@,
  t_name varchar(50) not null,
  t_lv numeric(18,4) not null default 0,
  bit_ru integer not null default 1,
  bit_moren integer not null default 0,
  bit_en integer not null default 1,
  kmid integer not null default 0,
  wid integer not null default 0
);
create table zl_qt_km (
  autoid @AUTOID@,
  name varchar(50) not null,
  kind varchar(50),
  kmid integer not null default 0,
  bit_en integer not null default 1,
  wid integer not null default 0
);
create table zl_yg (
  autoid @AUTOID@,
  Y_code varchar(50) not null unique,
  y_wid integer not null,
  y_bid integer not null,
  Y_name varchar(50) not null,
  Y_Sex varchar(4),
  Y_tel varchar(50),
  Y_shouji varchar(50),
  Y_Brith @DATETIME@,
  Y_dizhi varchar(200),
  Y_zhiwu varchar(50),
  Y_SFZ varchar(50),
  Y_xuexiao varchar(100),
  Y_xueli varchar(50),
  Y_gz numeric(18,4) not null default 0,
  Memo varchar(200),
  bit_en integer not null default 1
);
