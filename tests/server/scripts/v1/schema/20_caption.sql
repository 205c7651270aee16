alter table t_item add column caption varchar(80);
-- A new row's caption is its code and name.
-- sqlite only
create trigger t_item_caption after insert on t_item for each row
begin
  update t_item set caption = new.code || '-' || new.name where autoid = new.autoid;
end;
-- postgres only
create function t_item_caption() returns trigger language plpgsql as $$
begin
  new.caption := new.code || '-' || new.name;
  return new;
end
$$;
-- postgres only
create trigger t_item_caption before insert on t_item for each row execute function t_item_caption();
