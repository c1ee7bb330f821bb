/*
 * Builds the form that edits one row of the detail's Q_HistoricoOcorrencia and keeps its
 * complement in line with the occurrence type. Picked and typed codes both end in
 * DBEdit_OcorrenciaExit, which reads the type from the catalogue, tests the permission, sets up
 * the complement edit and copies the description into the row. The complement edit is not bound to
 * the data source, so DefineComplemento and Edit_ComplementoChange carry its text into
 * COMPLEMENTO. The handlers work on the detail's query, so the owner must be a
 * TF_Titulo_Pagar_Detalhe.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Cleared by the destructor, but only when it points to the form being destroyed, so destroying
// another instance leaves it alone.
TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

namespace {

// Lists only the types the user may use. A typed code does not pass through this filter, which is
// why kSqlTipoOcorrencia brings the permission again.
constexpr const char* kSqlPesquisaOcorrencia = R"sql(
SELECT /*PRG #4044*/ descricao "Descrição", id_ocorrencia_pagar "Código" FROM vorta_fin.ocorrencia_pagar
 WHERE UPPER(descricao) LIKE :WordSearch
   AND vorta_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1
)sql";

// A null COMPLEMENTO reads as 0 and so counts as a type that takes no complement.
constexpr const char* kSqlTipoOcorrencia = R"sql(
SELECT /*PRG #4044*/ ID_OCORRENCIA_PAGAR, DESCRICAO, NVL(COMPLEMENTO, 0) COMPLEMENTO, TIPO_COMPLEMENTO,
       CAMPO_MODIFICACAO, VORTA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) PERMISSAO
  FROM VORTA_FIN.OCORRENCIA_PAGAR
 WHERE ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR
)sql";

}  // namespace

std::string MensagemPermissaoOcorrencia(const std::string& Descricao) {
  return "Operação não permitida! Usuário: \"" + Trim(UsuarioAtual()) +
         "\", não tem permissão na oocorrencia a pagar: \"" + Descricao +
         "\".  Por favor, verifique!";
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Ocorrências";
  detalhe_ = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(owner);
  TDataSource* ds = detalhe_ ? detalhe_->DS_HistoricoOcorrencia : nullptr;
  Rotulo(this, "lblData", this, "Data");
  DBEdit_Data = CampoDB(this, "DBEdit_Data", this, ds, "DATA");
  Rotulo(this, "lblOcorrencia", this, "Ocorrência");
  DBEdit_Ocorrencia = CampoDB(this, "DBEdit_Ocorrencia", this, ds, "ID_OCORRENCIA_PAGAR");
  b_Ocorrencia = Botao(this, "b_Ocorrencia", this, "", "Pesquisa");
  LigaF3(DBEdit_Ocorrencia, b_Ocorrencia);
  DBText_Ocorrencia = TextoDB(this, "DBText_Ocorrencia", this, ds, "DESCRICAO_OCORRENCIA");
  Rotulo(this, "lblComplemento", this, "Complemento");
  Edit_Complemento = make<TMaskEdit>(this, "Edit_Complemento", this);
  Rotulo(this, "lblObservacao", this, "Observação");
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", this);
  if (ds) DBMemo_Observacao->bind(ds, "OBSERVACAO");
  b_Ocorrencia->OnClick = [this](TObject* s) { b_OcorrenciaClick(s); };
  DBEdit_Ocorrencia->OnExit = [this](TObject* s) { DBEdit_OcorrenciaExit(s); };
  Edit_Complemento->OnChange = [this](TObject* s) { Edit_ComplementoChange(s); };
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
  if (F_Titulo_Pagar_Detalhe_Ocorrencia == this) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

// The first field and the main table are set before the base FormShow runs. The mask and text are
// emptied so that nothing from the row shown before remains, and the date is displayed but cannot
// be typed.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TObject* Sender) {
  FirstTabField = DBEdit_Data;
  MainTable = detalhe_->Q_HistoricoOcorrencia;
  DBEdit_Data->SetEnabled(false);
  Edit_Complemento->EditMask.clear();
  Edit_Complemento->SetText("");
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit_Ocorrencia->CanFocus()) DBEdit_Ocorrencia->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TObject* Sender) {
  if (DBEdit_Ocorrencia->CanFocus()) DBEdit_Ocorrencia->SetFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}

// Writes the chosen code to the row, then calls the exit handler directly, because that handler
// reads the code from the row and not from its sender.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_OcorrenciaClick(TObject*) {
  const Variant codigo = PesquisaPalavra(kSqlPesquisaOcorrencia, 2);
  if (codigo.IsNull()) return;
  TQuery* h = detalhe_->Q_HistoricoOcorrencia;
  if (!h->Editing()) h->Edit();
  h->FieldByName("ID_OCORRENCIA_PAGAR")->SetValue(codigo);
  DBEdit_OcorrenciaExit(DBEdit_Ocorrencia);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DefineComplemento(const std::string& Texto) {
  Edit_Complemento->SetText(Texto);
  TQuery* h = detalhe_->Q_HistoricoOcorrencia;
  if (!h->Editing()) h->Edit();
  h->FieldByName("COMPLEMENTO")->SetAsString(Texto);
}

// Applies the type whose code is in the row. A null code, or one missing from the catalogue,
// leaves the complement and description as they were. For example, type "C" with field "U" and
// title number 4711 puts "4711" in the edit and in COMPLEMENTO, where it can still be changed.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit_OcorrenciaExit(TObject*) {
  TQuery* h = detalhe_->Q_HistoricoOcorrencia;
  const Variant codigo = h->FieldByName("ID_OCORRENCIA_PAGAR")->Value();
  if (codigo.IsNull()) return;
  auto tipo = AbreQuery(kSqlTipoOcorrencia, {{"ID_OCORRENCIA_PAGAR", codigo}});
  if (tipo->IsEmpty()) return;
  // Drops the date mask a previous type may have left, which would otherwise shape a text
  // complement.
  Edit_Complemento->EditMask.clear();
  const std::string descricao = tipo->FieldByName("DESCRICAO")->AsString();
  if (ValorOuZero(tipo->FieldByName("PERMISSAO")->Value()) != 1)
    Recusa(MensagemPermissaoOcorrencia(descricao), mtError, DBEdit_Ocorrencia);
  if (ValorOuZero(tipo->FieldByName("COMPLEMENTO")->Value()) == 1) {
    Edit_Complemento->SetEnabled(true);
    Edit_Complemento->Color = clWindow;
    const std::string tipoComplemento = tipo->FieldByName("TIPO_COMPLEMENTO")->AsString();
    if (tipoComplemento == "D") {
      // A date type only sets the mask; COMPLEMENTO is written when the person types, through
      // Edit_ComplementoChange.
      Edit_Complemento->EditMask = "!99/99/0000;0;";
    } else if (tipoComplemento == "C") {
      const std::string campo = tipo->FieldByName("CAMPO_MODIFICACAO")->AsString();
      TQuery* t = detalhe_->Titulo();
      if (campo == "U") {
        DefineComplemento(t->FieldByName("NUMERO_TITULO")->AsString());
      } else if (campo == "R") {
        DefineComplemento(t->FieldByName("NUMERO_TITULO_BANCO")->AsString());
      } else if (campo == "G") {
        // "G", "V" and types without a complement all store "." and lock the edit, so the column
        // gets a value although the person types none.
        DefineComplemento(".");
        Edit_Complemento->SetEnabled(false);
        Edit_Complemento->Color = clBtnFace;
      }
    } else if (tipoComplemento == "V") {
      DefineComplemento(".");
      Edit_Complemento->SetEnabled(false);
    }
  } else {
    DefineComplemento(".");
    Edit_Complemento->SetEnabled(false);
    Edit_Complemento->Color = clMenu;
  }
  // The date branch does not go through DefineComplemento, so the row may still be out of edit
  // mode here.
  if (!h->Editing()) h->Edit();
  h->FieldByName("DESCRICAO_OCORRENCIA")->SetAsString(descricao);
}

// Copies each change of the unbound edit into the row, entering edit mode if needed. With the
// query closed there is no row to write to.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::Edit_ComplementoChange(TObject*) {
  TQuery* h = detalhe_->Q_HistoricoOcorrencia;
  if (!h->Active()) return;
  if (!h->Editing()) h->Edit();
  h->FieldByName("COMPLEMENTO")->SetAsString(Edit_Complemento->Text());
}

}  // namespace vorta
