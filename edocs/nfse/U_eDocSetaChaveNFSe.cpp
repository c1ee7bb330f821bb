/*
 * Writes a key typed by the clerk straight into the document manager's own table, over a second
 * database connection. The caller puts the RPS number in edNFSe before showing the dialog, and the
 * clerk cannot change it. B_OKClick checks the key and the user's right, composes the protocol in
 * the form the manager parses, and only then has abreBanco connect. That connection belongs to the
 * dialog and ends with it.
 */
#include "edocs/nfse/U_eDocSetaChaveNFSe.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/KeyStore.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kChaveConfiguracao = "Software\\Corvella\\Vorta\\EdocNFSe";

// Only rows still 'REJEITADA' are touched, and they leave as 'ENVIADA', so applying a key a second
// time does not overwrite the first.
constexpr const char* kSqlSetaChave = R"sql(
UPDATE TspdNFSe
   SET nprotocolo = :NPROTOCOLO, dtautorizacao = :DTAUTORIZACAO, nnota = :NNOTA,
       codverificacao = NULL, situacao = 'ENVIADA'
 WHERE nrps = :NRPS
   AND situacao = 'REJEITADA'
)sql";

constexpr const char* kSqlPermissaoCancelar = R"sql(
SELECT NVL(EDOC_PERMITIR_CANCELAR, 0) PERMITE
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = TRIM(USER)
)sql";

// The manual key's protocol: the key, the day it was applied (at midnight:
// the document manager parses this form) and the municipality's fixed part.
// A company without its own fixed part keeps the one the manager was set up
// with.
constexpr const char* kSqlSufixoProtocolo = R"sql(
SELECT MAX(P.SUFIXO_PROTOCOLO) SUFIXO
  FROM VORTA_NFE.PARAMETROS_NFSE P
 WHERE P.CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA
)sql";

constexpr const char* kSufixoProtocoloPadrao = "1_2705101";

}  // namespace

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent* owner) : TFilter(owner) {
  SetName("F_eDocSetaChaveNFSe");
  Caption = "Informe Chave NFSe";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "NFSe";
  edNFSe = make<TEdit>(this, "edNFSe", this);
  edNFSe->SetEnabled(false);
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Informe Chave Consultada na Prefeitura";
  edChave = make<TEdit>(this, "edChave", this);
  edChave->CharCase = ecUpperCase;
  lblAviso = make<TLabel>(this, "lblAviso", this);
  lblAviso->Caption =
      "É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por "
      "algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras "
      "separadas por um hifen, por exemplo: ABCD-XYZW";
  Database1 = make<TDatabase>(this, "Database1");
  Database1->SetDatabaseName("EdocNFSe");
  Database1->LoginPrompt = false;
  Q_SetaChave = make<TQuery>(this, "Q_SetaChave");
  Q_SetaChave->SetDatabase(Database1);
  Q_SetaChave->SQL.SetText(kSqlSetaChave);
  SetActiveControl(edChave);
}

// conexao_ is a member and is freed before the base class frees the owned Database1. Its datasets
// are closed and the handle taken away first, so that Database1 never points to a connection
// already gone.
TF_eDocSetaChaveNFSe::~TF_eDocSetaChaveNFSe() {
  Database1->CloseDataSets();
  Database1->SetHandle(nullptr);
}

// Connects once per dialog, with settings from the machine's key store. A blank user leaves the
// connection's default. Database1 gets a bare pointer, while conexao_ keeps the ownership.
void TF_eDocSetaChaveNFSe::abreBanco() {
  if (Database1->Connected()) return;
  KeyStore chaves;
  const std::string banco = Trim(chaves.ReadString(kChaveConfiguracao, "Banco", ""));
  if (banco.empty())
    throw Exception("O banco de dados do Manager e-Doc (EdocNFSe) não está configurado.");
  ConnectionOptions opcoes;
  const std::string usuario = Trim(chaves.ReadString(kChaveConfiguracao, "Usuario", ""));
  if (!usuario.empty()) opcoes.User = usuario;
  conexao_ = std::make_unique<Connection>(banco, opcoes);
  Database1->SetHandle(conexao_.get());
}

void TF_eDocSetaChaveNFSe::B_OKClick(TObject* Sender) {
  const std::string chave = Trim(edChave->Text());
  const std::string rps = Trim(edNFSe->Text());
  // The sample key ABCD-XYZW has 9 characters, and the limit of 8 also admits it typed without the
  // hyphen.
  if (Length(chave) < 8 || rps.empty()) Recusa("Informe a chave!", mtWarning, edChave);
  {
    // Applying a key requires the right to cancel documents. A user without an employee row is
    // refused like one whose flag is 0 or null.
    Owned<TQuery> q = AbreQuery(kSqlPermissaoCancelar);
    if (q->IsEmpty() || q->FieldByName("PERMITE")->AsFloat() != 1)
      Recusa(
          "O seu Usuário não tem Permissão para cancelar documentos eletrônicos (Cadastro de "
          "Funcionário). Por Favor Verifique!");
  }
  // MAX returns one row even when the company has no parameters, so the field can be read without
  // an emptiness test; the null then reads as blank and the default takes its place.
  Owned<TQuery> sufixo = AbreQuery(kSqlSufixoProtocolo);
  std::string fixo = Trim(sufixo->FieldByName("SUFIXO")->AsString());
  if (fixo.empty()) fixo = kSufixoProtocoloPadrao;
  abreBanco();
  // The key ABCD-XYZW becomes "ABCD-XYZW_", the day as dd/mm/yyyy, " 00:00:00_" and the fixed
  // part.
  Q_SetaChave->ParamByName("NPROTOCOLO")
      .SetValue(Variant(chave + "_" + FormatDateTime("dd/mm/yyyy", Date()) + " 00:00:00_" + fixo));
  Q_SetaChave->ParamByName("DTAUTORIZACAO").SetValue(Variant(TDateTime(Date())));
  Q_SetaChave->ParamByName("NNOTA").SetValue(Variant(rps));
  Q_SetaChave->ParamByName("NRPS").SetValue(Variant(rps));
  Q_SetaChave->ExecSQL();
  MessageDlg("Ok, chave aplicada!", mtInformation, {mbOK});
  TFilter::B_OKClick(Sender);
  SetModalResult(mrOk);
}

}  // namespace vorta
