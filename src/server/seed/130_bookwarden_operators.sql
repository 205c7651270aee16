-- The functions of the administration program, which its permission window grants.
insert into work_gongneng_sm (gongn_dm, gongn_ms, gongn_lb, gongn_xm) values
  ('101', '帐套设置', '帐套', '配置帐套'),
  ('102', '帐套设置', '帐套', '服务器设置'),
  ('201', '数据管理', '备份', '数据备份'),
  ('202', '数据管理', '备份', '数据恢复'),
  ('203', '数据管理', '业务数据', '经营期末结转'),
  ('204', '数据管理', '业务数据', '清除业务数据'),
  ('301', '系统', '操作员', '操作员维护'),
  ('302', '系统', '操作员', '权限设置');
