create table csys_qijian (
  autoid @AUTOID@,
  nian varchar(4) not null,
  yue varchar(2) not null,
  bit_en integer not null default 0
);
create table sys_set (
  autoid @AUTOID@,
  bit_server_dt integer not null default 0,
  bit_autopz integer not null default 0,
  rep_jd integer not null default 0,
  bit_ls_jia integer not null default 0,
  bit_k_je integer not null default 0,
  bit_1 integer not null default 0,
  bit_2 integer not null default 0,
  bit_3 integer not null default 0,
  bit_4 integer not null default 0,
  xiaoshu integer not null default 2,
  bit_ddw integer not null default 0,
  bit_hk integer not null default 0,
  bit_sn integer not null default 0,
  bit_fz integer not null default 0,
  bit_pc integer not null default 0,
  program varchar(100),
  banben varchar(50),
  hangye varchar(50),
  url1 varchar(200),
  url2 varchar(200)
);
create table csys_menu (
  autoid @AUTOID@,
  code varchar(20) not null,
  menu varchar(50),
  name varchar(50),
  m_code varchar(50) not null,
  kind varchar(10) not null default 'jxc',
  bit_en integer not null default 1,
  bit_check integer not null default 0
);
create table csys_role (
  autoid @AUTOID@,
  name varchar(50) not null,
  role_jxc varchar(4000) not null default '',
  bit_en integer not null default 1,
  bit_add integer not null default 0,
  bit_edit integer not null default 0,
  bit_select integer not null default 0,
  bit_excel integer not null default 0,
  bit_print integer not null default 0,
  bit_colset integer not null default 0,
  bit_sh integer not null default 0,
  bit_del integer not null default 0,
  bit_shf integer not null default 0,
  bit_sheji integer not null default 0,
  bit_pos integer not null default 0,
  bit_pos_dj integer not null default 0,
  bit_pos_zk integer not null default 0,
  bit_pos_th integer not null default 0,
  bit_qz integer not null default 0,
  bit_gly integer not null default 0
);
create table csys_wd (
  autoid @AUTOID@,
  id integer,
  pid integer not null default 0,
  code varchar(20) not null unique,
  name varchar(100) not null,
  caption varchar(130),
  pym varchar(50),
  faren varchar(50),
  bank varchar(100),
  taxno varchar(50),
  jgdm varchar(50),
  post varchar(20),
  tel varchar(50),
  dizhi varchar(200),
  memo varchar(200),
  bit_en integer not null default 1
);
-- password holds a salted hash (shell/password_hash.h), never the password itself.
create table csys_user (
  autoid @AUTOID@,
  usercode varchar(20) not null unique,
  username varchar(50) not null default '',
  password varchar(200) not null,
  wid integer not null,
  roleid integer not null,
  bit_en integer not null default 1
);
create table csys_log (
  autoid @AUTOID@,
  rq @DATETIME@ not null default @NOW@,
  usercode varchar(20),
  username varchar(50),
  ip varchar(50),
  computer varchar(100),
  neirong varchar(100)
);
create index csys_log_rq on csys_log (rq);
