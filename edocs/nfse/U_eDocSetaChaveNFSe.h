#pragma once
// "Informe Chave NFSe": when the municipality does not return the key of an
// accepted RPS, the clerk reads it on the municipal website and types it
// here; OK writes it into the document manager's own database ("EdocNFSe"),
// on the RPS's rejected rows, which the manager then takes as sent.
//
// The manager's database is a connection of the embedded engine whose file
// and user are settings of the key "Software\Corvella\Vorta\EdocNFSe"
// ("Banco", "Usuario"); the embedded engine takes no password, so none is
// kept. The connection is the manager's, not the plant's: the plant's login
// check does not judge it. Writing there needs the user's right to cancel
// electronic documents.
#include <memory>

#include "frame/C_Filter.h"

namespace vorta {

class Connection;
class TDatabase;
class TQuery;
class TMemo;

class TF_eDocSetaChaveNFSe : public TFilter {
 public:
  explicit TF_eDocSetaChaveNFSe(TComponent* owner);
  ~TF_eDocSetaChaveNFSe() override;

  TLabel *Label1{}, *Label2{};
  TEdit* edNFSe{};   // the RPS number, filled by the console
  TEdit* edChave{};  // typed in capitals
  TLabel* lblAviso{};
  TDatabase* Database1{};
  TQuery* Q_SetaChave{};

  void B_OKClick(TObject* Sender) override;

 private:
  void abreBanco();
  std::unique_ptr<Connection> conexao_;
};

}  // namespace vorta
