/*
 * Writes one observation text to the selected fiscal documents and shows it in a memo bound to the
 * console's DS_Observacoes. The TIPO of the current Q_Observacoes row decides which selection is
 * walked and which table is updated. Notes come from the console's selecionarNFe, while the CTe
 * and MDFe selections are pointers that have to be set before saving, or nothing is written. The
 * four type-specific methods only pair a statement with its key column and question; gravar does
 * the work for all of them.
 */
#include "edocs/dialogs/U_eDocObservacao.h"

#include "edocs/console/U_eDoc.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

namespace {

// The text parameter is called OBSERVACOES in all four statements although the target column
// differs, because gravar binds it by that name. The key parameter must be spelled like the
// selection's column, since one string serves for both.
const char* const kObservacaoSaida = R"sql(
BEGIN
  UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES
   WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;
END;
)sql";

const char* const kObservacaoEntrada = R"sql(
BEGIN
  UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :OBSERVACOES
   WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;
END;
)sql";

const char* const kObservacaoCTe = R"sql(
BEGIN
  UPDATE VORTA_FIS.CTE SET OBSERVACOES_GERAIS = :OBSERVACOES
   WHERE ID_CTE = :ID_CTE;
END;
)sql";

const char* const kObservacaoMDFe = R"sql(
BEGIN
  UPDATE VORTA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :OBSERVACOES
   WHERE ID_MDFE = :ID_MDFE;
END;
)sql";

const char* const kPerguntaNFe =
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\rCofirma a operação?";
const char* const kPerguntaCTe =
    "Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.\rCofirma a operação?";
const char* const kPerguntaMDFe =
    "Atenção! Existe mais de uma MDFe selecionada. Esta observação será aplicada em todas "
    "MDFe´s selecionadas.\rCofirma a operação?";

}  // namespace

TF_eDocObservacao::TF_eDocObservacao(TComponent* owner)
    : TF_DetailGrid5(owner), console_(dynamic_cast<TF_eDoc*>(owner)) {
  // An owner that is not a TF_eDoc makes the cast null, so the global console takes its place.
  if (!console_) console_ = F_eDoc;
  Caption = "Observações";
  B_Novo->SetVisible(false);
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Observações";
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", this);
  if (console_) DBMemo1->bind(console_->DS_Observacoes, "OBSERVACOES");
}

void TF_eDocObservacao::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // A cancelled note's observations are part of what was cancelled.
  TQuery* selecao = console_ ? console_->Q_NFeSelecionada : nullptr;
  // Only the selection's current row is tested. With a closed or empty selection the memo stays
  // editable, and SITUACAO is not read.
  DBMemo1->ReadOnly = selecao && selecao->Active() && !selecao->IsEmpty() &&
                      selecao->FieldByName("SITUACAO")->AsString() == "C";
}

void TF_eDocObservacao::B_GravaClick(TObject*) {
  // Runs on every way out, so the window also closes when the clerk answers no or the save throws.
  ScopeExit fecha([this] { Close(); });
  gravaObservacoes();
}

void TF_eDocObservacao::gravaObservacoes() {
  // "ne" and "ns" walk the same selection but update NOTA_ENTRADA and NOTA_SAIDA respectively. Any
  // other unlisted value writes nothing.
  const std::string tipo = console_->Q_Observacoes->FieldByName("TIPO")->AsString();
  if (tipo == "ne")
    gravarObservacaoEntrada(*console_->selecionarNFe());
  else if (tipo == "ct") {
    if (SelecaoCTe) gravarObservacaoCTe(*SelecaoCTe);
  } else if (tipo == "mdf") {
    if (SelecaoMDFe) gravarObservacaoMDFe(*SelecaoMDFe);
  } else if (tipo == "ns")
    gravarObservacaoSaida(*console_->selecionarNFe());
}

void TF_eDocObservacao::gravarObservacaoSaida(TQuery& Q_Notas) {
  gravar(Q_Notas, kObservacaoSaida, "ID_NOTA_FISCAL", kPerguntaNFe);
}

void TF_eDocObservacao::gravarObservacaoEntrada(TQuery& Q_Notas) {
  gravar(Q_Notas, kObservacaoEntrada, "ID_NOTA_FISCAL", kPerguntaNFe);
}

void TF_eDocObservacao::gravarObservacaoCTe(TQuery& Q_Notas) {
  gravar(Q_Notas, kObservacaoCTe, "ID_CTE", kPerguntaCTe);
}

void TF_eDocObservacao::gravarObservacaoMDFe(TQuery& Q_Notas) {
  gravar(Q_Notas, kObservacaoMDFe, "ID_MDFE", kPerguntaMDFe);
}

void TF_eDocObservacao::gravar(TQuery& Q_Notas, const char* sql, const char* chave,
                               const std::string& pergunta) {
  Q_Notas.Last();  // the count is complete only once every row is read
  Q_Notas.First();
  // A single row is saved without asking. MB_DEFBUTTON2 puts the default on No, so pressing Enter
  // straight away writes nothing.
  if (Q_Notas.RecordCount() > 1 &&
      Application().MessageBox(pergunta, "Atenção", MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) !=
          IDYES)
    return;
  const std::string texto = DBMemo1->Text();
  try {
    NaTransacao(*DataModule_Library->Database1, [&] {
      for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next())
        ExecutaSQL(sql,
                   {{"OBSERVACOES", Variant(texto)}, {chave, Q_Notas.FieldByName(chave)->Value()}});
    });
  } catch (const EAbort&) {
    // Must come before the general handler, which would turn a silent abort into an error message.
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao gravar Observações!\r" + std::string(e.what()));
  }
}

}  // namespace vorta
