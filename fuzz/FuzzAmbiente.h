#pragma once
// What the drivers of the clients' readers stand on: the embedded database
// with the whole schema and the library's data module attached to it, as
// the host leaves it; a person who answers every dialog with its first
// button and closes every modal form; and a peer whose every answer is the
// input being tried (the HTTP transport is replaced, nothing leaves the
// process). Built once per fuzzing process.
#include <functional>
#include <string>

#include "database/TestDatabase.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/net/Http.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta::fuzz {

class PessoaQualquer : public Interaction {
 public:
  TModalResult messageDlg(const std::string&, TMsgDlgType, TMsgDlgButtons buttons, int) override {
    for (TMsgDlgBtn b : {mbOK, mbYes, mbNo, mbCancel})
      if (buttons.Contains(b))
        return b == mbOK ? mrOk : b == mbYes ? mrYes : b == mbNo ? mrNo : mrCancel;
    return mrOk;
  }
  int messageBox(const std::string&, const std::string&, int flags) override {
    return MessageBoxAnswers(flags).front();
  }
  void showMessage(const std::string&) override {}
  bool inputQuery(const std::string&, const std::string&, std::string&) override { return false; }
  bool executeDialog(TCommonDialog&) override { return false; }
  void runModal(TForm& form) override { form.SetModalResult(mrCancel); }
};

class Ambiente {
 public:
  Ambiente() {
    SetInteraction(&pessoa_);
    DataModule_Library = make<TDataModule_Library>(&Application(), "DataModule_Library");
    db.database().SetDatabaseName("");
    TDatabase& database1 = *DataModule_Library->Database1;
    database1.Close();
    database1.Params = db.database().Params;
    database1.SetHandle(&db.connection());
    SetHttpTransport([this](const HttpRequest& pedido) {
      ++pedidos;
      HttpResponse r;
      r.Status = status;
      r.Body = corpo;
      if (observa) observa(pedido);
      return r;
    });
  }

  TestDatabase db;
  // What the peer answers to every request.
  int status = 200;
  std::string corpo;
  int pedidos = 0;
  std::function<void(const HttpRequest&)> observa;

 private:
  PessoaQualquer pessoa_;
};

}  // namespace vorta::fuzz
