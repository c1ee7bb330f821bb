#pragma once
// Datasets over the database: TQuery (SQL text with :name params, optional
// master through DataSource, writes through an update object), TUpdateSQL and
// TStoredProc. They find their database by DatabaseName in the session
// ("Data_Base") unless one is set directly.
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Params.h"
#include "platform/db/Strings.h"

namespace vorta {

class Connection;
class TDatabase;

class TDBDataSet : public TDataSet {
 public:
  using TDataSet::TDataSet;
  ~TDBDataSet() override;

  std::string DatabaseName;
  void SetDatabase(TDatabase* database) { database_ = database; }
  // The database set directly, else the one the session knows by DatabaseName.
  TDatabase* Database() const;

 protected:
  // The open connection of the database, opening the database when needed.
  Connection& GetConnection();
  void Attach();  // reports the dataset open to its database
  void InternalClose() override;

 private:
  TDatabase* database_ = nullptr;
  TDatabase* registeredWith_ = nullptr;
};

// The statements that write a cached or posted change: ":NAME" binds the new
// value of field NAME, ":OLD_NAME" its value as fetched.
inline constexpr TClassInfo kTUpdateSQL{"TUpdateSQL", &kTComponent};

class TUpdateSQL : public TComponent {
  VORTA_CLASS(kTUpdateSQL)
 public:
  explicit TUpdateSQL(TComponent* owner = nullptr) : TComponent(owner) {}
  TDbStrings InsertSQL, ModifySQL, DeleteSQL;
  TDbStrings& SQL(TUpdateKind kind);

 private:
};

class TQuery : public TDBDataSet {
 public:
  explicit TQuery(TComponent* owner = nullptr);
  ~TQuery() override;

  // Editing the SQL closes the query and rebuilds Params (values are lost).
  TDbStrings SQL;
  TParams Params;
  TParam& ParamByName(std::string_view name) { return Params.ParamByName(name); }
  int ParamCount() const { return Params.Count(); }

  TUpdateSQL* UpdateObject = nullptr;
  bool RequestLive = false;

  // The master: parameters named as the master's fields take their values
  // from its current row, and the query reopens when the master moves.
  TDataSource* DataSource() const { return masterSource_; }
  void SetDataSource(TDataSource* source);

  // DML, blocks (in/out params written back), SET ROLE.
  void ExecSQL();
  long long RowsAffected() const { return rowsAffected_; }
  void Prepare() { prepared_ = true; }
  void UnPrepare() { prepared_ = false; }
  bool Prepared() const { return prepared_; }

  bool CanModify() const override { return UpdateObject != nullptr || CachedUpdates; }

 protected:
  // Opens the query and reads its first screenful of rows; the rest are
  // read as they are needed (DataSet.h), the query staying open meanwhile.
  void InternalOpen() override;
  void InternalClose() override;
  bool FetchMoreRows(TFetchPace pace) override;
  void DiscardPendingRows() override;
  void ApplyChange(TUpdateKind kind, const std::vector<Variant>& values,
                   const std::vector<Variant>& old) override;
  bool AppliesAtOnce() const override { return UpdateObject != nullptr && !CachedUpdates; }

 private:
  class MasterLink;
  struct Fetch;  // the open query of rows still being read
  // Reads up to `count` rows of the open query; false once it has no more.
  bool ReadRows(size_t count);
  std::unique_ptr<Fetch> fetch_;
  void SqlChanged();
  bool TakeMasterValues();  // true when a value changed
  void MasterChanged();
  BindValues MakeBinds() const;

  // SQL's text as last changed: a screen reopens its queries far more often
  // than it edits them.
  std::string sqlText_;
  size_t sqlHash_ = std::hash<std::string_view>{}(std::string_view());
  TDataSource* masterSource_ = nullptr;
  std::unique_ptr<MasterLink> masterLink_;
  long long rowsAffected_ = 0;
  bool prepared_ = false;
};

// A stored procedure of the packages, called by name with directed params.
class TStoredProc : public TDBDataSet {
 public:
  using TDBDataSet::TDBDataSet;

  std::string StoredProcName;
  TParams Params;
  TParam& ParamByName(std::string_view name) { return Params.ParamByName(name); }
  // Checks that the routine exists.
  void Prepare();
  bool Prepared() const { return prepared_; }
  void UnPrepare() { prepared_ = false; }
  // Calls it: params in order (results excluded) as arguments; output and
  // input-output params, and a result param, are read back.
  void ExecProc();

 protected:
  void InternalOpen() override;

 private:
  bool prepared_ = false;
};

}  // namespace vorta
