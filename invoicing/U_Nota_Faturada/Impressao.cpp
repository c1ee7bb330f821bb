// The invoiced-notes screen: printing the selected notes and duplicatas
// through the layout the configuration names, and the romaneio's delivery
// order.
#include <string>
#include <vector>

#include "edocs/nfe_text/U_NFe.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "frame/TelaIndisponivel.h"
#include "frame/U_Library.h"
#include "frame/U_Preview.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Mensagem.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada/Comum.h"
#include "invoicing/U_Numero_Nota.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"

namespace vorta {

using nota_faturada::Situacao;

namespace {

// Prepares the chosen notes for printing and hands them to a layout found by name in the
// configuration. Note keys travel in one of two ways: FRIG and SOAP companies use database lists
// in CLAUSULA_IN, the others a comma-separated text in clausula_in. List 0 holds notes, list 1 the
// notes whose duplicatas are printed and list 2 their titles. The layout receives only the screen,
// so lists, flags and starting number must be in place before ImprimePorNome is called.
const char* const kProximaNotaFrigorifico = R"sql(
SELECT /*PRG# 4405*/ NVL(MAX(NOTA_SAIDA), 0) + 1 NUMERO FROM VORTA_MAT.NOTA_SAIDA
 WHERE SERIE = :serie AND ESPECIE = :especie AND CODIGO_EMPRESA = :empresa
)sql";

// Companies outside FRIG and SOAP number from this separate table, per company and without regard
// to series or species.
const char* const kProximaNotaSequencia = R"sql(
SELECT /*PRG# 4405*/ NVL(MAX(SEQUENCIA_NOTA), 0) + 1 NUMERO
  FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :empresa
)sql";

const char* const kProximaNotaNfe = R"sql(
SELECT /*PRG# 4405*/ VORTA_MAT.GERAR_NUMERO_NFE(:empresa, 'NS') NUMERO FROM DUAL
)sql";

// The same company, series and species that kProximaNotaFrigorifico counts within, so a number
// used in another series is no clash.
const char* const kNotaExistente = R"sql(
SELECT /*PRG# 4405*/ 1 FROM VORTA_MAT.NOTA_SAIDA
 WHERE NOTA_SAIDA = :nota AND CODIGO_EMPRESA = :empresa
   AND SERIE = :serie AND ESPECIE = :especie
)sql";

// Takes generated and printed notes of the whole romaneio; cancelled and denied ones have no
// delivery order.
const char* const kNotasOrdemEntrega = R"sql(
SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio
   AND NS.SEQUENCIAL_NOTA_SAIDA > 0
   AND NS.SITUACAO IN ('G', 'I')
 ORDER BY NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_NOTA_SAIDA
)sql";

// The duplicata record set's notes, by the alias its base statement gives
// the note table.
const char* const kNotasDaChave = R"sql(
   AND nf.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = :chave)
)sql";

}  // namespace

// Demands a selection that includes the focused row. Callers read the audit text, series and
// branch from the focused note, so it has to be part of the batch: with rows 1 and 2 selected and
// the focus on row 3, the action is refused.
void TF_Nota_Faturada::ExigeSelecao(const char* mensagem) {
  TcxGridDBTableView* view = cxGrid1DBTableView1;
  bool atualSelecionada = false;
  for (int i = 0; i < view->SelectedRowCount(); ++i)
    if (view->SelectedRows(i).Index == view->FocusedRowIndex()) atualSelecionada = true;
  if (view->SelectedRowCount() > 0 && atualSelecionada) return;
  Recusa(mensagem, mtInformation, cxGrid1);
}

// Prefers the company chosen in the invoicing screen, then the romaneio's own, and gives 0 when
// neither query has a row.
double TF_Nota_Faturada::EmpresaFaturamento() const {
  TQuery* empresas = F_Faturamento->Q_Empresa;
  if (empresas->Active() && !empresas->IsEmpty())
    return empresas->FieldByName("CODIGO_EMPRESA")->AsFloat();
  TQuery* romaneio = F_Faturamento->Q_Romaneio;
  if (romaneio->Active() && !romaneio->IsEmpty())
    return romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  return 0;
}

// The configuration column holds the name of an exported print routine, which is looked up and
// called with the address of the screen's global pointer. Only a failure to load it becomes the
// message; an error of another kind reaches the caller.
void TF_Nota_Faturada::ImprimePorNome(const char* coluna, const char* mensagem) {
  try {
    const std::string nome = Trim(ValorConfiguracao(coluna).AsString());
    ExportPorNome<TImpressaoNotaFaturada>(nome)(&F_Nota_Faturada);
  } catch (const ErroCarregandoDll&) {
    MessageDlg(mensagem, mtError, {mbOK});
  }
}

// Compares the order's live notes with its titles and returns whether printing may go on. Equal
// sums pass silently; 150.00 against 149.99 opens the panel. Both sums come rounded to two places
// from SQL, which is what makes the exact comparison workable.
bool TF_Nota_Faturada::ConfereValorTitulos() {
  const Variant pedido = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  for (TQuery* q : {Q_ConferePedido, Q_ConfereTitulo}) {
    q->Close();
    q->ParamByName("sequencial_pedido").SetValue(pedido);
    q->Open();
  }
  const double notas = Q_ConferePedido->FieldByName("VALOR_1")->AsFloat();
  const double titulos = Q_ConfereTitulo->FieldByName("VALOR_1")->AsFloat();
  if (notas == titulos) return true;

  // With the lock on, the yes button is hidden, so the panel can only inform and the answer stays
  // false.
  const bool trava = !Q_Parametros->IsEmpty() &&
                     Q_Parametros->FieldByName("TRAVAR_FAT_VALOR_DIVERGENTE")->AsFloat() == 1;
  F_Faturamento_Mensagem = make<TF_Faturamento_Mensagem>(&Application(), "F_Faturamento_Mensagem");
  Owned<TF_Faturamento_Mensagem> painel(F_Faturamento_Mensagem);
  painel->Label1->Caption = "O Valor do Pedido " + FormatFloat("0", pedido.AsFloat()) + " (R$ " +
                            FormatFloat("###,###,##0.00", notas) + ") não confere ";
  painel->Label2->Caption = "com o valor do Título (R$ " + FormatFloat("###,###,##0.00", titulos) +
                            (trava ? ")!" : ")! Deseja continuar?");
  painel->btnSim->SetVisible(!trava);
  painel->btnNao->Caption = trava ? "&Sair" : "&Não";
  // Starts as false so that closing the window without answering counts as no.
  painel->confirma = false;
  painel->ShowModal();
  return painel->confirma;
}

// Prints the selected notes in fixed stages: sort the selection into lists, settle the starting
// number, run the NF-e generator, print on paper, reread the list. Abort in the early stages ends
// the whole print, so nothing has been sent by then.
void TF_Nota_Faturada::b_imprime_notaClick(TObject*) {
  ExigeSelecao("ATENÇÃO: É necessário selecionar a(s) nota(s) !");

  // These members outlive a click, so remains of the last print must be cleared first.
  notas_nfe.clear();
  doc_sem_validade = false;
  clausula_in.clear();
  LimpaClausulaIn(0);
  // Environment 1 or 2 sends notes to the NF-e generator; 2 also keeps the local numbering and
  // paper print, as numeraAqui shows further down.
  const bool nfe = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);
  const bool homologacao = utiliza_nfe == 1 && tipo_ambiente == 2;
  TcxGridDBTableView* view = cxGrid1DBTableView1;
  const TBookmark volta = Q_Nota_Fiscal->GetBookmark();
  // The loop really moves the cursor, so the grid is held still and the position is restored
  // afterwards.
  Q_Nota_Fiscal->DisableControls();
  try {
    for (int i = 0; i < view->SelectedRowCount(); ++i) {
      Q_Nota_Fiscal->SetRecNo(view->SelectedRows(i).RecNo);
      if (Situacao(Q_Nota_Fiscal, "Cancelada") || Situacao(Q_Nota_Fiscal, "Denegada")) continue;
      auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(nome); };
      const double chave = campo("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
      const std::string ramo = RamoAtividadeEmpresa(campo("CODIGO_EMPRESA")->AsInteger());
      const bool frig = ramo == "FRIG" || ramo == "SOAP";
      if (frig)
        InsereClausulaIn(0, Variant(chave));
      else
        clausula_in += (clausula_in.empty() ? "" : ",") + FormatFloat("0", chave);

      // In environment 2 each note goes to the NF-e list. In environment 1 a note whose category
      // asks for a document without fiscal validity only raises the flag; the others go to the
      // list. With NF-e off neither is touched.
      const bool semValidade = campo("GERA_DOC_SEM_VALIDADE_FISCAL")->AsFloat() == 1;
      if (homologacao || (utiliza_nfe == 1 && tipo_ambiente == 1 && !semValidade))
        notas_nfe.push_back(static_cast<int32_t>(chave));
      else if (utiliza_nfe == 1 && tipo_ambiente == 1)
        doc_sem_validade = true;

      if (frig && campo("CODIGO_PAIS")->AsString() == "55" &&
          campo("OPERACAO_PEDIDO")->AsString() != "B" && campo("EXISTE_TITULO")->AsFloat() != 0 &&
          !ConfereValorTitulos())
        Abort();
    }
  } catch (...) {
    // DisableControls calls are counted, so each path out needs its matching enable or the grid
    // would stay frozen.
    Q_Nota_Fiscal->EnableControls();
    throw;
  }
  Q_Nota_Fiscal->GotoBookmark(volta);
  Q_Nota_Fiscal->EnableControls();

  F_Numero_Nota = make<TF_Numero_Nota>(&Application(), "F_Numero_Nota");
  Owned<TF_Numero_Nota> numero(F_Numero_Nota);
  const bool controla = controla_formulario > 0;
  // True without NF-e and in environment 2; false only when NF-e runs in environment 1.
  const bool numeraAqui = !nfe || homologacao;
  const std::string ramo = RamoNotas();
  const bool frig = ramo == "FRIG" || ramo == "SOAP";
  // Series and species are read once, from the focused note, and stand for the whole batch.
  const Variant serie = Q_Nota_Fiscal->FieldByName("SERIE_CATEGORIA")->Value();
  const Variant especie = Q_Nota_Fiscal->FieldByName("ESPECIE_CATEGORIA")->Value();
  if (controla) {
    const double empresa = EmpresaFaturamento();
    Owned<TQuery> proposta;
    if (numeraAqui && frig)
      proposta = AbreQuery(kProximaNotaFrigorifico,
                           {{"serie", serie}, {"especie", especie}, {"empresa", Variant(empresa)}});
    else if (numeraAqui)
      proposta = AbreQuery(kProximaNotaSequencia, {{"empresa", Variant(empresa)}});
    else
      proposta = AbreQuery(kProximaNotaNfe, {{"empresa", Variant(empresa)}});
    // The proposal must be in the member before the dialog opens; the typed answer is read back
    // from v_aux as text.
    v_numero_aux = proposta->FieldByName("NUMERO")->AsFloat();
    numero->ShowModal();
    // A cancelled number dialog ends the print there: nothing is asked or printed.
    if (!numero->ok) Abort();
    if (!TryStrToFloat(Trim(v_aux), numero_nota_inicial)) {
      Recusa("Número Inválido!");
    }
    if (numeraAqui) {
      // Only a number other than the proposed one needs confirming: with 120 proposed, 120 goes
      // straight on and 125 asks.
      if (v_numero_aux != numero_nota_inicial &&
          MessageDlg("A última Nota de Saída impressa foi a " + FormatFloat("0", v_numero_aux) +
                         "\r" + "Confirma a Impressão da Nota de número: " +
                         FormatFloat("0", numero_nota_inicial) + "?",
                     mtConfirmation, {mbYes, mbNo}) != mrYes)
        Abort();
      if (frig) {
        // Runs even when the proposal was accepted, since another note may have taken that number
        // while the dialog was open.
        auto existe = AbreQuery(kNotaExistente, {{"nota", Variant(numero_nota_inicial)},
                                                 {"empresa", Variant(empresa)},
                                                 {"serie", serie},
                                                 {"especie", especie}});
        if (!existe->IsEmpty()) {
          Recusa(" Já existe uma Nota impressa com este mesmo número!", mtError);
        }
      }
    }
  }

  if (nfe) {
    // The document without fiscal validity needs no NF-e: it prints first,
    // and only the notes that go to the NF-e generator wait for it.
    if (doc_sem_validade) ImprimeDocSemValidade();
    if (!notas_nfe.empty()) {
      Owned<TF_NFe> gerador(make<TF_NFe>(this, "F_NFe"));
      gerador->Show();
      // A starting number of -1 tells the generator that no number was chosen here, because form
      // control is off.
      gerador->gerarNFe(std::vector<double>(notas_nfe.begin(), notas_nfe.end()),
                        static_cast<int>(notas_nfe.size()), "F",
                        controla ? numero_nota_inicial : -1, 1);
    }
  }
  if (numeraAqui)
    ImprimePorNome("imprime_nota_saida", "Não foi possível executar a impressão da(s) nota(s)!");
  // The number dialog is released before the list is reread.
  numero.reset();
  Ativa_Query(RomaneioAtual());
}

// Keys go to list 1 for each note, because ListaTitulosDuplicata works from it, and also to list 0
// or clausula_in according to the branch.
void TF_Nota_Faturada::b_imprime_duplicataClick(TObject*) {
  TcxGridDBTableView* view = cxGrid1DBTableView1;
  if (view->SelectedRowCount() == 0) {
    Recusa("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !", mtInformation);
  }
  LimpaClausulaIn(1);
  clausula_in.clear();
  LimpaClausulaIn(0);
  const TBookmark volta = Q_Nota_Fiscal->GetBookmark();
  Q_Nota_Fiscal->DisableControls();
  try {
    for (int i = 0; i < view->SelectedRowCount(); ++i) {
      Q_Nota_Fiscal->SetRecNo(view->SelectedRows(i).RecNo);
      const double chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
      InsereClausulaIn(1, Variant(chave));
      if (Frigorifico())
        InsereClausulaIn(0, Variant(chave));
      else
        clausula_in += (clausula_in.empty() ? "" : ",") + FormatFloat("0", chave);
    }
  } catch (...) {
    Q_Nota_Fiscal->EnableControls();
    throw;
  }
  Q_Nota_Fiscal->GotoBookmark(volta);
  Q_Nota_Fiscal->EnableControls();
  // Must follow the loop, which fills list 1, and precede the printing, which comes after list 2
  // is ready.
  ListaTitulosDuplicata(1);
  VerificouCondEspeciais = false;
  ImprimePorNome("imprime_duplicata", "Não foi possível executar a impressão da(s) duplicata(s)!");
}

// Reads the notes stored under Chave and stores their titles under key 2. FormShow picks the base
// statement; the extra condition is appended as text, so that statement must end inside its WHERE
// clause and call the note table nf.
void TF_Nota_Faturada::ListaTitulosDuplicata(int Chave) {
  LimpaClausulaIn(2);
  Owned<TQuery> titulos =
      AbreQuery(sql_impressao_duplicata + kNotasDaChave, {{"chave", Variant(Chave)}});
  for (titulos->First(); !titulos->Eof(); titulos->Next()) {
    const double titulo = titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    // A note without titles stands in as title 0: there is none to list.
    if (titulo > 0) InsereClausulaIn(2, Variant(titulo));
  }
}

// A hook set from outside this class's printing code; while it is empty, b_imprime_boletoClick
// reports the screen as unavailable.
std::function<void(const TF_Nota_Faturada::TAberturaBoletos&)> TF_Nota_Faturada::AbreBoletos;

void TF_Nota_Faturada::b_imprime_boletoClick(TObject*) {
  clausula_in.clear();
  if (!AbreBoletos) TelaIndisponivel("TF_Nota_Faturada_Detalhe_Impressao");
  const bool temNota = Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty();
  // The romaneio is taken from the list's own parameter, so it is the one on display. Without a
  // note the company goes as 0.
  AbreBoletos({this, temNota ? Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsFloat() : 0,
               Q_Nota_Fiscal->ParamByName("romaneio").AsFloat(), 0, VazodazoOuDistribuir()});
}

// The delivery order is the invoicing screen's own report over key 0: one
// layout for both screens.
void TF_Nota_Faturada::b_ordem_entregaClick(TObject*) {
  // Key 0 is refilled with the romaneio's notes, whatever rows are selected in the grid.
  LimpaClausulaIn(0);
  auto notas = AbreQuery(kNotasOrdemEntrega, {{"romaneio", Variant(RomaneioAtual())}});
  for (notas->First(); !notas->Eof(); notas->Next())
    InsereClausulaIn(0, notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  if (notas->IsEmpty()) {
    Recusa("Não há ordens de entrega a serem impressas !", mtInformation);
  }
  TQuery* q = F_Faturamento->Q_Ordem_Carregamento;
  // Closed and reopened so that the report's query runs against the keys just stored.
  q->Close();
  q->Open();
  try {
    VisualizaRelatorio(*F_Faturamento->RP_Ordem_Carregamento);
  } catch (...) {
    // The query is closed on failure as well, so it does not stay open in the other screen.
    q->Close();
    throw;
  }
  q->Close();
}

}  // namespace vorta
