// The recipient manifest of the XML import tab: the selected keys go to the
// manifest dialog, and on "Envia" each key's event is sent through the
// database's document package, which records the tax authority's answer in
// the manifest history; the answer is read back into the result log. Also
// the history dialog of one key, opened from an event cell of either tab.
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/U_HistoricoManifesto.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/U_Notas_Destinadas_Mde.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The block commits for itself, so a key already sent stays recorded when a later key in the same
// batch raises an error. The binds are set by name in EnviaManifestacao; renaming one here means
// renaming it there.
constexpr const char* kSqlManifestoIndividual = R"sql(
Begin
   Vorta_fis.pkg_mde.manifesto_mde_individual(:pv_manifesto_tipo, :pv_tipo_consulta, :pv_chave, :pv_codigo_empresa, :pv_justificativa);
COMMIT;
END;
)sql";

// Takes the history row with the highest id for the key, which is why it must run after the block
// above has committed. A key without history makes MAX return null, so the result is empty and the
// caller has to test for that.
constexpr const char* kSqlResultadoCiencia = R"sql(
SELECT H.WEBSERVICE_RETORNO
  FROM VORTA_NFE.HISTORICO_MANIFESTO H
 WHERE H.ID_HISTORICO_MANIFESTO =
       (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM VORTA_NFE.HISTORICO_MANIFESTO H2
         WHERE H2.CHAVE_ACESSO = :CHAVE)
)sql";

// An empty part would be found at position 0 of any text, so it is refused here instead of
// counting as a match.
bool Contem(const std::string& texto, const std::string& parte) {
  return !parte.empty() && texto.find(parte) != std::string::npos;
}

}  // namespace

void TF_Nota_Entrada_Novo::CriaDatasetsManifesto() {
  Q_ResultadoCiencia = QueryDaTela(this, "Q_ResultadoCiencia", kSqlResultadoCiencia);
}

// With no rows loaded the click does nothing; with rows but no selection it logs a message and
// aborts.
void TF_Nota_Entrada_Novo::b_mdeClick(TObject*) {
  if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
  if (QuantidadeSelecionada() == 0) {
    AdicionaMensagem("Nenhuma nota foi selecionada para Manifestar!", clRed);
    Abort();
  }
  ValidaConfiguracaoXML();
  auto* dialogo = make<TF_Notas_Destinadas_Mde>(this, "F_Notas_Destinadas_Mde");
  // EnviaManifestacao takes no dialog argument and reads the controls through this pointer, so it
  // must be set before that call. The guard below frees the dialog on every way out, including
  // Abort, and the pointer must not be used after this handler returns.
  F_Notas_Destinadas_Mde = dialogo;
  ScopeExit libera([dialogo] { dialogo->Free(); });
  dialogo->edFuso->SetText(Q_ParametrosEDoc->FieldByName("FUSO_HORARIO")->AsString());
  dialogo->Memo1->Clear();
  std::string especie;
  int chaves = 0;
  for (const DocumentoSelecionado& d : SelecionadosXML(false)) {
    dialogo->Memo1->Lines.Add(d.chave);
    especie = d.especie;
    ++chaves;
  }
  redtResultado->Clear();
  // From 1 to 50 keys pass: 50 go on to the dialog, 51 stop here. The log is cleared first so that
  // the message stands alone.
  if (chaves == 0 || chaves > 50) {
    AdicionaMensagem("Selecione no mímino 1 chave e no máximo 50 chaves.", clRed);
    Abort();
  }
  // One especie serves the whole batch, the loop having left it at that of the last document. For
  // NFE the user may choose the event, starting at the first entry and without the last one; for
  // other documents entry 4 is fixed.
  if (especie == "NFE") {
    dialogo->ComboBox1->SetItemIndex(0);
    dialogo->ComboBox1->SetEnabled(true);
    dialogo->ComboBox1->Items.Delete(dialogo->ComboBox1->Items.Count() - 1);
  } else {
    dialogo->ComboBox1->SetItemIndex(4);
    dialogo->ComboBox1->SetEnabled(false);
  }
  // The dialog is closed but not yet freed at this point, so its keys, event and justification can
  // still be read.
  if (dialogo->ShowModal() == mrOk) EnviaManifestacao(especie, "", "");
}

// Sends what the dialog's memo holds at confirmation, not the grid's selection. The keys go one
// after another, and an error raised by the database ends the loop.
void TF_Nota_Entrada_Novo::EnviaManifestacao(const std::string& especie, const std::string&,
                                             const std::string&) {
  TF_Notas_Destinadas_Mde* dialogo = F_Notas_Destinadas_Mde;
  TCursorTemporario espera;
  redtResultado->Clear();
  ValidaConfiguracaoXML();
  const std::string delimitador = Q_ParametrosEDoc->FieldByName("EDOC_DELIMITADOR")->AsString();
  const int linhas = dialogo->Memo1->Lines.Count();
  // Position takes the zero-based line index, so the maximum is one less than the count: 3 lines
  // give positions 0, 1 and 2 with a maximum of 2.
  ProgressBar1->Max = linhas - 1;
  ProgressBar1->Show();
  const std::string codigo = dialogo->CodigoEvento();
  const std::string evento = dialogo->ComboBox1->Text();
  for (int i = 0; i < linhas; ++i) {
    const std::string chave = Trim(dialogo->Memo1->Lines.Get(i));
    if (chave.empty()) continue;
    ProgressBar1->Position = i;
    std::string justificativa;
    if (especie == "NFE") {
      // The comparison uses the text shown in the combo box, so rewording either entry in the
      // dialog would send these events without their justification.
      if (evento == "Desconhecimento da Operação" || evento == "Operação não realizada")
        justificativa = dialogo->Memo2->Text();
      AdicionaMensagem("Chave: " + chave, clBlack);
      AdicionaMensagem("Enviando MDe a Sefaz...", clBlue);
    } else {
      justificativa = dialogo->Memo2->Text();
    }
    auto bloco = NovaQuery(kSqlManifestoIndividual);
    bloco->ParamByName("pv_manifesto_tipo").SetValue(Variant(codigo));
    bloco->ParamByName("pv_tipo_consulta").SetValue(Variant(especie));
    bloco->ParamByName("pv_chave").SetValue(Variant(chave));
    bloco->ParamByName("pv_codigo_empresa").SetValue(static_cast<int>(EmpresaSelecionada()));
    // The type is stated because the justification is empty for the other NFE events.
    bloco->ParamByName("pv_justificativa").SetDataType(ftString);
    bloco->ParamByName("pv_justificativa").SetValue(Variant(justificativa));
    bloco->ExecSQL();

    // The query is closed before the key is bound so that Open runs it again for this key and
    // doesn't keep the previous answer.
    Q_ResultadoCiencia->Close();
    Q_ResultadoCiencia->ParamByName("CHAVE").SetValue(Variant(chave));
    Q_ResultadoCiencia->Open();
    const std::string retorno =
        Q_ResultadoCiencia->IsEmpty()
            ? std::string()
            : Q_ResultadoCiencia->FieldByName("WEBSERVICE_RETORNO")->AsString();
    // The tests are independent, so one answer may add more than one line, and an empty answer
    // adds none. With ";" as the delimiter, a text containing "AUTORIZADA;" counts as success, as
    // does one with a comma there.
    if (Contem(retorno, "AUTORIZADA" + delimitador) || Contem(retorno, "AUTORIZADA,"))
      AdicionaMensagem("Operação executada com sucesso!", clGreen);
    if (Contem(retorno, "Duplicidade de evento"))
      AdicionaMensagem("Essa operação já foi executada!", clGreen);
    if (Contem(retorno, "REJEITADA")) AdicionaMensagem(retorno, clRed);
    if (Contem(retorno, "EXCEPTION")) AdicionaMensagem(retorno, clRed);
  }
  ProgressBar1->Hide();
}

void TF_Nota_Entrada_Novo::cxEditRepository1ButtonItem1PropertiesButtonClick(TObject*) {
  auto* dialogo = make<TF_HistoricoManifesto>(this, "F_HistoricoManifesto");
  F_HistoricoManifesto = dialogo;
  ScopeExit libera([dialogo] { dialogo->Free(); });
  std::string chave;
  // The active tab decides which query supplies the key and whether the save button is offered.
  // Without a current row the key stays empty and the dialog still opens.
  if (pgPrincipal->ActivePage() == tsNotasEntrada) {
    dialogo->B_Grava->Show();
    if (Q_Nota_Entrada->Active() && !Q_Nota_Entrada->IsEmpty())
      chave = Q_Nota_Entrada->FieldByName("CHAVE_ACESSO_NFE")->AsString();
  } else {
    dialogo->B_Grava->Hide();
    if (Q_ImportaXML->Active() && !Q_ImportaXML->IsEmpty())
      chave = Q_ImportaXML->FieldByName("CHAVE")->AsString();
  }
  dialogo->Q_Historico->Close();
  dialogo->Q_Historico->ParamByName("CHAVE").SetValue(Variant(chave));
  dialogo->Q_Historico->Open();
  dialogo->ShowModal();
}

}  // namespace vorta
