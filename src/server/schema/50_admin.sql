-- The display texts of a bit_en flag, which the administration and master-data lists join.
create table czl_bit_en (
  bit_en integer not null primary key,
  bit_name varchar(10) not null
);
-- The warehouses given to an outlet; an outlet without rows may use every warehouse.
create table zl_wdck (
  autoid @AUTOID@,
  wid integer not null,
  ckid integer not null,
  unique (wid, ckid)
);
-- Accounting voucher headers; zdrid is the operator who made the voucher, yw_dh the
-- number of the document it was made from.
create table cpz_zhu (
  autoid @AUTOID@,
  dh varchar(30) not null,
  rq @DATETIME@ not null default @NOW@,
  zdrid integer not null default 0,
  yw_dh varchar(30)
);
create index cpz_zhu_zdrid on cpz_zhu (zdrid);
-- An outlet's id is its autoid and its caption is its code and name: pickers show the
-- caption and find the outlet by it, so it is unique.
update csys_wd set id = autoid, caption = code || '-' || name;
create unique index csys_wd_caption on csys_wd (caption);
-- sqlite only
create trigger csys_wd_fill after insert on csys_wd for each row
begin
  update csys_wd set id = new.autoid, caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- sqlite only
create trigger csys_wd_caption after update of code, name on csys_wd for each row
begin
  update csys_wd set caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- postgres only
create function csys_wd_fill() returns trigger language plpgsql as $$
begin
  new.id := new.autoid;
  new.caption := new.code || '-' || new.name;
  return new;
end
$$;
-- postgres only
create trigger csys_wd_fill before insert or update of code, name on csys_wd for each row
  execute function csys_wd_fill();
-- The operator editor finds a role by its name, so no two roles share one: a name
-- already taken by an older role gets the role's autoid appended.
update csys_role set name = name || '-' || autoid
  where exists (select 1 from csys_role r where r.name = csys_role.name and r.autoid < csys_role.autoid);
create unique index csys_role_name on csys_role (name);
