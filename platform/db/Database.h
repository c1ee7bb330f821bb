#pragma once
// TDatabase: a named database ("Data_Base") that datasets find through the
// session. It either opens a connection of its own (then AfterConnect runs)
// or attaches to a connection the host opened (SetHandle: not owned, and
// AfterConnect does not run).
//
// A database opening its own connection takes the target from Params:
// "SERVER NAME" is a file path or a URI ("file:NAME?mode=memory&cache=shared");
// "USER NAME" is the session user. When the session has a LoginCheck
// installed, it judges "USER NAME"/"PASSWORD" before the connection opens.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/db/Connection.h"
#include "platform/db/Strings.h"

namespace vorta {

class TComponent;
class TDataSet;

inline constexpr TClassInfo kTDatabase{"TDatabase", &kTComponent};

class TDatabase : public TComponent {
  VORTA_CLASS(kTDatabase)
 public:
  explicit TDatabase(TComponent* owner = nullptr);
  ~TDatabase() override;
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const std::string& name);  // registers the name with the session
  std::string DriverName = "ORACLE";
  std::string SessionName = "Default";
  bool LoginPrompt = false;
  TDbStrings Params;

  bool Connected() const { return handle_ != nullptr; }
  void SetConnected(bool connected) { connected ? Open() : Close(); }
  void Open();
  void Close();  // closes the datasets first
  // Attaches a connection the host owns; nullptr detaches.
  void SetHandle(Connection* handle);
  Connection* Handle() const { return handle_; }

  bool InTransaction() const { return handle_ && handle_->InTransaction(); }
  void StartTransaction();
  void Commit();
  void Rollback();
  // Points inside the open transaction (Connection::Savepoint).
  void Savepoint(const std::string& name);
  void RollbackToSavepoint(const std::string& name);
  void ReleaseSavepoint(const std::string& name);

  const std::vector<TDataSet*>& DataSets() const { return dataSets_; }
  int DataSetCount() const { return static_cast<int>(dataSets_.size()); }
  void CloseDataSets();

  std::function<void(TDatabase&)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
  // Options for a connection the database opens itself (clock, packages).
  ConnectionOptions Options;

  // Datasets report themselves while open.
  void RegisterDataSet(TDataSet* dataSet);
  void UnregisterDataSet(TDataSet* dataSet);

 private:
  Connection& RequireHandle() const;
  std::string databaseName_;
  std::unique_ptr<Connection> own_;
  Connection* handle_ = nullptr;
  std::vector<TDataSet*> dataSets_;
};

// The name registry of databases.
class TSession {
 public:
  TDatabase* FindDatabase(std::string_view name) const;  // case-insensitive, nullptr if none
  TDatabase& OpenDatabase(std::string_view name);        // raises when unknown; opens it
  const std::vector<TDatabase*>& Databases() const { return databases_; }
  // Judges a user and password before a database opens its own connection;
  // raises when they do not match, and gives the user's id, which the
  // connection's UID reads. A library installs it when the host hands it
  // the connection.
  std::function<long long(const std::string& user, const std::string& password)> LoginCheck;

  void Add(TDatabase* database);
  void Remove(TDatabase* database);

 private:
  std::vector<TDatabase*> databases_;
};

TSession& Session();

}  // namespace vorta
