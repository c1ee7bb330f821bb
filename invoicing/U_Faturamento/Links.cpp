/*
 * Event handlers of the invoicing form take the romaneios marked in the grid's SELECAO_EDOC
 * column, or a range from a parameter dialog, check them, and open another screen or a report for
 * them. Numbers travel through the table VORTA.CLAUSULA_IN: key 14 carries romaneios for the
 * grouping and the document console, key 0 carries notes for the delivery order, so a key must be
 * filled before a query that reads it is opened. CriaDadosLinks builds the datasets and the
 * report, and has to run before the handlers that use them. The grouping, the monitoring and the
 * console end with a reload of the list or a new search.
 */
#include <memory>
#include <vector>

#include "edocs/console/U_eDoc.h"
#include "edocs/mdfe/ViagemEdoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Preview.h"
#include "freight_soap/U_MultiCTe.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "invoicing/U_DistribuicaoVazodazo.h"
#include "invoicing/U_DistribuicaoVazodazoPeso.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento/Comum.h"
#include "invoicing/U_Faturamento_Agrupar_Romaneios.h"
#include "invoicing/U_Faturamento_Detalhe.h"
#include "invoicing/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

// The invoicing tab's links to other screens: the orders of a romaneio, the
// distribution, the grouping, the trip monitoring, the freight platform, the
// document console and the printed delivery order.

namespace vorta {

using namespace faturamento;

namespace {

// A trip still marked as being sent goes back to pending before the
// monitoring screen sends it again.
constexpr const char* kSqlReabreMonitoramento = R"sql(
update vorta_ven.romaneio set status_monitoramento = 0
 where status_monitoramento = 'P' and sequencial_romaneio = :sequencial_romaneio
)sql";

// The notes of the romaneios in the printing range, for key 0 of the
// hand-over list.
constexpr const char* kSqlNotasOrdemEntrega = R"sql(
SELECT /*PRG# 4405*/ DISTINCT N.sequencial_nota_saida sequencial_nota_saida, n.sequencial_romaneio
  FROM VORTA_MAT.Nota_Saida N, VORTA_VEN.Romaneio R
 WHERE R.sequencial_romaneio = N.sequencial_romaneio
   AND N.situacao IN ('G', 'I')
   AND R.sequencial_romaneio BETWEEN :sequencial_romaneio_inicial
                                 AND :sequencial_romaneio_final
 ORDER BY n.sequencial_romaneio, N.sequencial_nota_saida
)sql";

// The delivery order, one row per item of the notes under key 0. The
// delivery place is the note's rural property, else the client's address; a
// page per romaneio and client (GRUPO), so that each client signs for its
// own goods under its own name and address. Without a box quantity
// QUANTIDADE_CONVERTIDA stays as invoiced.
constexpr const char* kSqlOrdemCarregamento = R"sql(
SELECT /*PRG# 4405*/ RO.SEQUENCIAL_ROMANEIO, RO.DATA_SAIDA, RO.PLACA_VEICULO,
       RO.SEQUENCIAL_ROMANEIO || '-' || NS.CODIGO_CLIENTE GRUPO,
       E.RAZAO_SOCIAL NOME_EMPRESA, E.CGC CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL IE_EMPRESA,
       E.TELEFONE FONE_EMPRESA, E.FAX FAX_EMPRESA,
       DECODE(E.NUMERO, NULL, E.ENDERECO, E.ENDERECO || ', ' || E.NUMERO) ENDERECO_EMPRESA,
       E.CEP CEP_EMPRESA, E.CIDADE CIDADE_EMPRESA, E.UF UF_EMPRESA,
       CL.RAZAO_SOCIAL NOME_CLIENTE, CL.TELEFONE FONE_CLIENTE, CL.CGC CNPJ_CLIENTE,
       CL.INSCRICAO_ESTADUAL IE_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.ENDERECO, PR.ENDERECO) ENDERECO_ENTREGA,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.CEP, PR.CEP) CEP_ENTREGA,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.CIDADE, PR.CIDADE) CIDADE_ENTREGA,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.UF, PR.UF) UF_ENTREGA,
       PR.COMPLEMENTO ITINERARIO,
       T.RAZAO_SOCIAL NOME_TRANSPORTADOR, ET.ENDERECO ENDERECO_TRANSPORTADOR,
       ET.CIDADE CIDADE_TRANSPORTADOR, ET.UF UF_TRANSPORTADOR,
       DECODE(NVL(RO.CODIGO_MOTORISTA, 0), 0, RO.NOME_MOTORISTA, F.NOME) NOME_MOTORISTA,
       EF.CNPJ_CPF CPF_MOTORISTA,
       NS.NOTA_SAIDA, P.DESCRICAO DESCRICAO_PRODUTO, NVL(U.DESCRICAO, P.UNIDADE) UNIDADE,
       ISP.QUANTIDADE,
       DECODE(NVL(P.QUANTIDADE_CAIXA, 0), 0, ISP.QUANTIDADE,
              DECODE(P.METODO_CONVERSAO, 'E', ISP.QUANTIDADE / P.QUANTIDADE_CAIXA,
                     ISP.QUANTIDADE * P.QUANTIDADE_CAIXA)) QUANTIDADE_CONVERTIDA,
       SUBSTR(VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(ISP.SEQUENCIAL_ITEM_PEDIDO,
                                                     P.CODIGO_MATERIAL), 1, 50) VOLUMES,
       E.CIDADE || ', ' || TO_CHAR(NVL(RO.DATA_SAIDA, SYSDATE), 'DD') || ' de ' ||
       DECODE(TO_CHAR(NVL(RO.DATA_SAIDA, SYSDATE), 'MM'), '01', 'Janeiro', '02', 'Fevereiro',
              '03', 'Março', '04', 'Abril', '05', 'Maio', '06', 'Junho', '07', 'Julho',
              '08', 'Agosto', '09', 'Setembro', '10', 'Outubro', '11', 'Novembro',
              'Dezembro') || ' de ' || TO_CHAR(NVL(RO.DATA_SAIDA, SYSDATE), 'YYYY')
       DATA_EXTENSO
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO ISP, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO RO,
       VORTA_FIS.EMPRESA E, VORTA_FIN.CLIENTE CL, VORTA_AGR.PROPRIEDADE_RURAL PR,
       VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ENTIDADE ET, VORTA_RH.FUNCIONARIO F,
       VORTA_VEN.ENTIDADE EF, VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
   AND ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND PR.ID_PROPRIEDADE_RURAL (+) = NS.ID_PROPRIEDADE_RURAL
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA
   AND ET.ID_ENTIDADE (+) = T.ID_ENTIDADE
   AND F.CODIGO_FUNCIONARIO (+) = RO.CODIGO_MOTORISTA
   AND EF.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
   AND U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE
 ORDER BY RO.SEQUENCIAL_ROMANEIO, NS.CODIGO_CLIENTE, NS.NOTA_SAIDA, P.DESCRICAO
)sql";

// The children of the romaneios under key 14, which the document console
// shows with them.
constexpr const char* kSqlRomaneiosFilhos = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 14)
)sql";

// Shared by the monitoring and the Multi CTe handlers, which both accept TIPO_ROMANEIO "I" and
// nothing else.
const char* const kSomenteAutorizados =
    "Para continuar todas as NFes devem estar na situação \"Autorizado\".";

// Fills a key of the hand-over list in one go: a failure leaves the key as it was.
void PreencheClausulaIn(int chave, const std::vector<Variant>& valores) {
  TDatabase* banco = Session().FindDatabase("Data_Base");
  NaTransacao(*banco, [&] {
    // The old entries go first because the queries select by CHAVE alone and would otherwise mix
    // in numbers from an earlier use. An empty vector therefore just clears the key.
    LimpaClausulaIn(chave);
    for (const Variant& valor : valores) InsereClausulaIn(chave, valor);
  });
}

}  // namespace

// Shows the orders of exactly one marked romaneio in a modal detail screen.
void TF_Faturamento::b_PedidosClick(TObject*) {
  ExigeUmMarcado(ContaRomaneiosSelecionados(),
                 "Não foi selecionado um romaneio para exibir os pedidos.",
                 "É permitido selecionar apenas 1 romaneio para exibir os pedidos .");
  // front() needs at least one marked row, so the check above must not return without one.
  int recNo = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").front();
  // Read by row number, because the marked row need not be the one the dataset currently stands
  // on.
  Variant romaneio =
      Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index());
  // The lambda holds romaneio by reference, so SemTimer has to run it before this handler returns.
  SemTimer([&romaneio] {
    Owned<TF_Faturamento_Detalhe> detalhe = Create<TF_Faturamento_Detalhe>();
    F_Faturamento_Detalhe = detalhe.get();
    // The parameter is set between Close and Open, so that the query runs afresh for this romaneio
    // before the screen appears.
    detalhe->Q_Pedido->Close();
    detalhe->Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
    detalhe->Q_Pedido->Open();
    detalhe->ShowModal();
  });
}

// Picks the distribution screen from the parameter DISTRIBUICAO_VAZODAZO: "A" and "M" have a
// screen each, and any other value leads to the note generation. With the parameters closed or
// without a row, modo is empty and takes that last path too.
void TF_Faturamento::b_distribuirClick(TObject*) {
  std::string modo = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                         ? Q_Parametros->FieldByName("DISTRIBUICAO_VAZODAZO")->AsString()
                         : "";
  // The screen goes when the modal use ends, also when it ends in an error.
  auto mostra = [](TForm* tela) {
    ScopeExit libera([tela] { tela->Release(); });
    tela->ShowModal();
  };
  if (modo == "A") {
    F_DistribuicaoVazodazo =
        make<TF_DistribuicaoVazodazo>(&Application(), "F_DistribuicaoVazodazo");
    mostra(F_DistribuicaoVazodazo);
  } else if (modo == "M") {
    F_DistribuicaoVazodazoPeso =
        make<TF_DistribuicaoVazodazoPeso>(&Application(), "F_DistribuicaoVazodazoPeso");
    mostra(F_DistribuicaoVazodazoPeso);
  } else {
    // Only this branch runs inside SemTimer; the two screens above are shown directly.
    SemTimer([] {
      Owned<TF_Gera_Nota_Saida> gera = Create<TF_Gera_Nota_Saida>();
      F_Gera_Nota_Saida = gera.get();
      gera->ShowModal();
    });
  }
}

// Checks that the marked romaneios belong together, copies them to key 14 and to a memory table,
// and lets the grouping dialog work on that table.
void TF_Faturamento::b_AgruparClick(TObject*) {
  // With nothing marked there would be no reference row for the comparisons below, so this comes
  // before all else.
  if (ContaRomaneiosSelecionados() == 0) Recusa("Selecione um romaneio para continuar.");
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.",
                 mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
    return;
  // The memory table is created on the first use and emptied on later ones, so rows of an earlier
  // grouping do not pile up.
  if (Q_AgruparRomaneios->Active())
    Q_AgruparRomaneios->EmptyTable();
  else
    Q_AgruparRomaneios->CreateDataSet();

  const std::vector<int> linhas = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC");
  auto valor = [this](int recNo, const char* campo) {
    return Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName(campo)->Index());
  };
  // Dates are compared by their day as shown: romaneios of one day always match.
  auto texto = [&](int recNo, const char* campo, bool data) {
    // Null becomes an empty text, so two rows without a driver match, while a row with one and a
    // row without differ. With data set, 08:00 and 17:30 of the same day give the same text.
    Variant v = valor(recNo, campo);
    if (v.IsNull()) return std::string();
    return data ? DateToStr(DateOf(v.AsDateTime())) : v.AsString();
  };
  struct Igual {
    const char* campo;
    bool data;
    const char* mensagem;
  };
  // Each entry holds the field to compare, whether it is compared as a date, and the message for a
  // difference. A further condition of equality needs only a new entry, provided Q_Romaneio has
  // the field.
  static const Igual kIguais[] = {
      {"DATA_ROMANEIO", true,
       "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\"."},
      {"DATA_FATURAMENTO", true,
       "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\"."},
      {"PLACA_VEICULO", false,
       "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."},
      {"CODIGO_VEICULO", false,
       "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\"."},
      {"SEQUENCIAL_TRANSPORTADORA", false,
       "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\"."},
      {"CODIGO_MOTORISTA", false,
       "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."},
  };
  // Every row is checked before anything is written, so a refusal leaves the
  // hand-over list and the memory table as they were.
  const int referencia = linhas.front();
  // Comparing each row with the first is enough, since rows that all equal the first also equal
  // one another. With rows 2, 5 and 9 marked, 2 is compared with itself and passes, then 5 and 9
  // are compared with 2.
  for (int recNo : linhas) {
    for (const Igual& c : kIguais)
      if (texto(recNo, c.campo, c.data) != texto(referencia, c.campo, c.data)) Recusa(c.mensagem);
    if (texto(recNo, "TIPO_ROMANEIO", false) != "I")
      Recusa(
          "Para continuar todos os romaneios selecionados devem estar \"Faturados\" e "
          "\"Autorizados\".");
    // Trimmed before the test, so a null or a value of blanks counts as no MDF-e; the master
    // number below is read the same way.
    if (!Trim(texto(recNo, "ID_MDFE", false)).empty())
      Recusa("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado.");
    // Together with the RM test below, this keeps the grouping to one level: neither a romaneio
    // that already has a master nor one that is a master can enter a new group.
    if (!Trim(texto(recNo, "SEQUENCIAL_ROMANEIO_MESTRE", false)).empty())
      Recusa("Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\".");
    if (texto(recNo, "RM", false) == "1")
      Recusa("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\".");
  }

  std::vector<Variant> numeros;
  // The numbers are gathered first so that PreencheClausulaIn can replace key 14 in a single
  // transaction.
  for (int recNo : linhas) numeros.push_back(valor(recNo, "SEQUENCIAL_ROMANEIO"));
  PreencheClausulaIn(14, numeros);
  for (int recNo : linhas) {
    Q_AgruparRomaneios->Append();
    // These fields have the same name in the list and in the memory table, so one loop copies
    // them. The carrier's name is called differently on each side and is copied on its own below.
    for (const char* campo : {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA_ROMANEIO", "PEDIDOS",
                              "NOTAS_FISCAIS", "PLACA_VEICULO", "SEQUENCIAL_TRANSPORTADORA"})
      Q_AgruparRomaneios->FieldByName(campo)->SetValue(valor(recNo, campo));
    Q_AgruparRomaneios->FieldByName("RAZAO_SOCIAL")->SetValue(valor(recNo, "NOME_TRANSPORTADORA"));
    Q_AgruparRomaneios->Post();
  }

  {
    Owned<TF_Faturamento_Agrupar_Romaneios> dialogo = Create<TF_Faturamento_Agrupar_Romaneios>();
    F_Faturamento_Agrupar_Romaneios = dialogo.get();
    // The dialog's data source is pointed at the filled table before ShowModal, so the rows are
    // there when it opens.
    dialogo->DS_Romaneios->SetDataSet(Q_AgruparRomaneios);
    dialogo->ShowModal();
  }
  // The dialog's result is not looked at: the list is reloaded however it was closed, and by then
  // the dialog's block has ended.
  ReabreListaRomaneios(0);
}

// Opens the trip monitoring for one romaneio, although several may be marked. All marked rows must
// be of type "I", but only the last one is handed over.
void TF_Faturamento::b_MonitoramentoClick(TObject*) {
  const std::vector<int> linhas = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC");
  if (linhas.empty()) Recusa("Não foi selecionado um romaneio para realizar o monitoramento.");
  const int iTipo = Q_Romaneio->FieldByName("TIPO_ROMANEIO")->Index();
  for (int recNo : linhas)
    if (Q_Romaneio->RowValue(recNo, iTipo).AsString() != "I") Recusa(kSomenteAutorizados);
  // With rows 3, 4 and 8 marked, row 8 supplies the number; back() relies on the refusal of an
  // empty selection above.
  const Variant romaneio =
      Q_Romaneio->RowValue(linhas.back(), Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index());
  // Tested after the checks, so a bad selection is still refused with its message while the button
  // is disabled, and a good one then ends without opening anything.
  if (!b_Monitoramento->Enabled()) return;

  // Stays empty when the parameters are closed or have no row; neither layout branch below then
  // applies and the screen opens with its usual buttons.
  std::string layout = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                           ? Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString()
                           : "";
  F_IntegracaoMonitoramentoViagens =
      make<TF_IntegracaoMonitoramentoViagens>(&Application(), "F_IntegracaoMonitoramentoViagens");
  {
    // Runs also when the screen ends in an error. The global is tested before it is freed and is
    // cleared afterwards, so it does not keep pointing at a destroyed screen.
    ScopeExit libera([] {
      if (F_IntegracaoMonitoramentoViagens) F_IntegracaoMonitoramentoViagens->Free();
      F_IntegracaoMonitoramentoViagens = nullptr;
    });
    TF_IntegracaoMonitoramentoViagens& tela = *F_IntegracaoMonitoramentoViagens;
    LigaAoConsoleEdoc(tela);
    tela.vCodigoEmpresa = static_cast<int>(CodigoEmpresaCombo());
    tela.vSequencialRomaneio = ValorOuZero(romaneio);
    // For layout "X" the correction button is hidden and the cancel button moved to a fixed
    // position.
    if (layout == "X") {
      tela.vForm = "Faturamento";
      tela.btnCorrige->SetVisible(false);
      tela.btnCancela->Left = 81;
    } else if (layout == "T") {
      // Done before ShowModal so that the screen finds the new status. The update matches only
      // status 'P'; a romaneio in another status is left as it is.
      ExecutaSQL(kSqlReabreMonitoramento, {{"sequencial_romaneio", romaneio}});
    }
    tela.ShowModal();
  }
  // Repeats the search once the screen is gone, so the list shows what the monitoring changed. An
  // error inside the block above skips it.
  B_Localiza->Click();
}

// Hands exactly one marked romaneio of type "I" to the Multi CTe screen.
void TF_Faturamento::b_MultiCTeClick(TObject*) {
  ExigeUmMarcado(ContaRomaneiosSelecionados(),
                 "Não foi selecionado um romaneio para realizar a integração Multi CTe.",
                 "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.");
  int recNo = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").front();
  if (Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName("TIPO_ROMANEIO")->Index()).AsString() !=
      "I")
    Recusa(kSomenteAutorizados);
  if (!b_MultiCTe->Enabled()) return;
  auto* tela = make<TF_MultiCTe>(this);
  F_MultiCTe = tela;
  // The global is cleared before the release, so nothing reaches the screen through it from then
  // on. That is why the lambda keeps its own copy of the pointer in tela.
  ScopeExit libera([tela] {
    F_MultiCTe = nullptr;
    tela->Release();
  });
  tela->SequencialRomaneio =
      Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index())
          .AsFloat();
  tela->ShowModal();
}

// Prints the delivery orders for a range of romaneios: the parameter dialog gives the range, its
// notes go to key 0, and the report's query reads them from there. Cancelling the dialog leaves
// key 0 untouched.
void TF_Faturamento::b_ordem_entregaClick(TObject*) {
  SemTimer([this] {
    if (F_Faturamento_Impressao_Parametros->ShowModal() != mrOk) return;
    // BETWEEN includes both ends: a range of 100 to 102 takes the notes of 100, 101 and 102, as
    // long as their status is 'G' or 'I'. For a single romaneio both ends are the same number.
    auto notas = AbreQuery(kSqlNotasOrdemEntrega,
                           {{"sequencial_romaneio_inicial",
                             Variant(F_Faturamento_Impressao_Parametros->Romaneio_Inicial)},
                            {"sequencial_romaneio_final",
                             Variant(F_Faturamento_Impressao_Parametros->Romaneio_Final)}});
    std::vector<Variant> numeros;
    for (notas->First(); !notas->Eof(); notas->Next())
      numeros.push_back(notas->FieldByName("sequencial_nota_saida")->Value());
    // Written before the test for an empty result, so a range without notes also removes the
    // earlier selection from key 0.
    PreencheClausulaIn(0, numeros);
    if (numeros.empty()) Recusa("Não há ordens de entrega a serem impressas !", mtInformation);

    // The query has no parameter and finds its notes through key 0, so it must be closed and
    // opened again to see the numbers just written.
    Q_Ordem_Carregamento->Close();
    Q_Ordem_Carregamento->Open();
    // The dataset has to stay open while the report reads it and is closed on leaving this scope,
    // also after an error.
    ScopeExit fecha([this] { Q_Ordem_Carregamento->Close(); });
    VisualizaRelatorio(*RP_Ordem_Carregamento);
  });
}

// Loads the company logo into the page header at the first print and keeps it for later ones.
void TF_Faturamento::RP_Ordem_CarregamentoBeforePrint(TObject*) {
  if (logoOrdemCarregamento_) return;
  // Set before the attempt, so a missing logo is looked up once and not again at every print.
  logoOrdemCarregamento_ = true;
  // Printed without a logo when the company has none or it cannot be read.
  if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa()) ppImageLogo->Picture = *logo;
}

// The links' own datasets and the delivery order's report.
void TF_Faturamento::CriaDadosLinks() {
  // Only prepared here; b_eDocClick opens it after filling key 14, which its SQL reads.
  Q_RomaneioMestre = QueryDaTela(this, "Q_RomaneioMestre", kSqlRomaneiosFilhos);
  // b_AgruparClick looks these fields up by name when it copies the marked rows, so a field
  // renamed here must be renamed there too.
  Q_AgruparRomaneios = make<TMemTable>(this, "Q_AgruparRomaneios");
  Q_AgruparRomaneios->FieldDefs.Add("SEQUENCIAL_ROMANEIO", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("CODIGO_EMPRESA", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("DATA_ROMANEIO", ftDateTime);
  Q_AgruparRomaneios->FieldDefs.Add("PEDIDOS", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("NOTAS_FISCAIS", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("PLACA_VEICULO", ftString, 10);
  Q_AgruparRomaneios->FieldDefs.Add("SEQUENCIAL_TRANSPORTADORA", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("RAZAO_SOCIAL", ftString, 100);

  Q_Ordem_Carregamento = QueryDaTela(this, "Q_Ordem_Carregamento", kSqlOrdemCarregamento);

  // The pipeline refers to the dataset and the report keeps a plain pointer to the pipeline, so
  // the dataset and the pipeline must both stay alive as long as the report is used.
  ppOrdemCarregamento_ = std::make_unique<TDataSetPipeline>(*Q_Ordem_Carregamento);
  RP_Ordem_Carregamento = std::make_unique<TBandedReport>();
  TBandedReport& r = *RP_Ordem_Carregamento;
  r.Name = "RP_Ordem_Carregamento";
  r.Title = "Ordem de Entrega";
  r.PaperName = "A4";
  r.Orientation = TOrientation::Portrait;
  r.DataPipeline = ppOrdemCarregamento_.get();
  r.BeforePrint = [this] { RP_Ordem_CarregamentoBeforePrint(this); };

  auto rotulo = [](TReportBand& banda, const char* name, const char* caption, double left,
                   double top, double width = 0) -> TReportItem& {
    TReportItem& item = banda.AddLabel(name, caption, left, top, width);
    item.Font.Bold = true;
    return item;
  };
  // The page header shows the row being printed, as the page begins.
  auto dado = [this](TReportBand& banda, const char* campo, double left, double top,
                     double width) -> TReportItem& {
    // The item's name is built from the field, CNPJ_EMPRESA giving ppDBTextCNPJ_EMPRESA, so a
    // second item for the same field needs a name of its own.
    TReportItem& item = banda.AddDBText(std::string("ppDBText") + campo, campo, left, top, width);
    item.DataPipeline = ppOrdemCarregamento_.get();
    return item;
  };
  // The fixed positions reach 197, as in 160 + 37 or 48 + 149, so paper or margins that leave less
  // width would cut them. The rules across the page and the last column follow largura instead.
  const double largura = r.PrintableWidth();

  TReportBand& cabecalho = r.PageHeaderBand();
  cabecalho.Height = 38;
  // The address is kept for RP_Ordem_CarregamentoBeforePrint, so the item must not move in memory
  // when more items are added to the band.
  ppImageLogo = &cabecalho.Add(TItemKind::Image, "ppImageLogo", 0, 0, 30, 20);
  TReportItem& titulo = cabecalho.AddLabel("ppLabelTitulo", "Ordem de Entrega", 35, 0, 0, 7);
  titulo.Font.Size = 14;
  titulo.Font.Bold = true;
  rotulo(cabecalho, "ppLabelNumero", "Nº", 150, 0, 10);
  dado(cabecalho, "SEQUENCIAL_ROMANEIO", 160, 0, 37);
  rotulo(cabecalho, "ppLabelData", "Data", 150, 6, 10);
  dado(cabecalho, "DATA_SAIDA", 160, 6, 37).DisplayFormat = "dd/mm/yyyy";
  dado(cabecalho, "NOME_EMPRESA", 35, 9, 110).Font.Bold = true;
  rotulo(cabecalho, "ppLabelCnpjEmpresa", "CNPJ:", 35, 15, 12);
  dado(cabecalho, "CNPJ_EMPRESA", 48, 15, 45);
  rotulo(cabecalho, "ppLabelIEEmpresa", "Insc.Est.:", 95, 15, 18);
  dado(cabecalho, "IE_EMPRESA", 114, 15, 45);
  rotulo(cabecalho, "ppLabelFoneEmpresa", "Fone:", 35, 20, 12);
  dado(cabecalho, "FONE_EMPRESA", 48, 20, 45);
  rotulo(cabecalho, "ppLabelFaxEmpresa", "Fax:", 95, 20, 18);
  dado(cabecalho, "FAX_EMPRESA", 114, 20, 45);
  rotulo(cabecalho, "ppLabelEnderecoEmpresa", "End.:", 35, 25, 12);
  dado(cabecalho, "ENDERECO_EMPRESA", 48, 25, 149);
  rotulo(cabecalho, "ppLabelCepEmpresa", "Cep:", 35, 30, 12);
  dado(cabecalho, "CEP_EMPRESA", 48, 30, 25);
  rotulo(cabecalho, "ppLabelCidadeEmpresa", "Cidade:", 75, 30, 15);
  dado(cabecalho, "CIDADE_EMPRESA", 91, 30, 70);
  rotulo(cabecalho, "ppLabelUFEmpresa", "UF:", 165, 30, 8);
  dado(cabecalho, "UF_EMPRESA", 174, 30, 10);
  cabecalho.AddLine("ppLine1", 0, 36, largura);

  // A new page starts when GRUPO changes: romaneio 120 with clients 7 and 9 gives "120-7" and
  // "120-9", hence two pages. This depends on the query's order by romaneio and client; otherwise
  // one client's lines would be split over several pages. The dash keeps 12 with 34 apart from 123
  // with 4.
  TReportGroup& grupo = r.AddGroup("GRUPO");
  grupo.NewPage = true;
  TReportBand& cliente = *grupo.Header;
  cliente.Height = 45;
  auto campo = [&cliente](const char* nome, double left, double top, double width) {
    cliente.AddDBText(std::string("ppDBText") + nome, nome, left, top, width);
  };
  rotulo(cliente, "ppLabelCliente", "Cliente:", 0, 1, 20);
  campo("NOME_CLIENTE", 21, 1, 100);
  rotulo(cliente, "ppLabelFoneCliente", "Fone:", 125, 1, 12);
  campo("FONE_CLIENTE", 138, 1, 59);
  rotulo(cliente, "ppLabelCnpjCliente", "CNPJ:", 0, 6, 20);
  campo("CNPJ_CLIENTE", 21, 6, 50);
  rotulo(cliente, "ppLabelIECliente", "Insc.Est.:", 75, 6, 18);
  campo("IE_CLIENTE", 94, 6, 50);
  rotulo(cliente, "ppLabelEndereco", "Endereço:", 0, 11, 20);
  campo("ENDERECO_ENTREGA", 21, 11, 176);
  rotulo(cliente, "ppLabelCep", "Cep:", 0, 16, 20);
  campo("CEP_ENTREGA", 21, 16, 25);
  rotulo(cliente, "ppLabelCidade", "Cidade:", 50, 16, 15);
  campo("CIDADE_ENTREGA", 66, 16, 80);
  rotulo(cliente, "ppLabelUF", "UF:", 150, 16, 8);
  campo("UF_ENTREGA", 159, 16, 10);
  rotulo(cliente, "ppLabelItinerario", "Itinerário:", 0, 21, 20);
  campo("ITINERARIO", 21, 21, 176);
  rotulo(cliente, "ppLabelTransportador", "Transportador:", 0, 26, 27);
  campo("NOME_TRANSPORTADOR", 28, 26, 62);
  campo("ENDERECO_TRANSPORTADOR", 92, 26, 55);
  campo("CIDADE_TRANSPORTADOR", 149, 26, 38);
  campo("UF_TRANSPORTADOR", 189, 26, 8);
  rotulo(cliente, "ppLabelMotorista", "Motorista:", 0, 31, 20);
  campo("NOME_MOTORISTA", 21, 31, 80);
  rotulo(cliente, "ppLabelCpf", "CPF:", 105, 31, 10);
  campo("CPF_MOTORISTA", 116, 31, 40);
  rotulo(cliente, "ppLabelPlaca", "Placa:", 160, 31, 12);
  campo("PLACA_VEICULO", 173, 31, 24);
  // Column positions shared by the titles and the lines, in millimetres.
  const double nota = 0, produto = 20, quantidade = 110, unidade = 137, volumes = 157;
  rotulo(cliente, "ppLabelNota", "Nota", nota, 38, produto - nota);
  rotulo(cliente, "ppLabelProduto", "Produto", produto, 38, quantidade - produto);
  // The width stops 2 mm short of the next column: 137 - 110 - 2 = 25, so the right-aligned
  // figures end at 135 and do not touch the unit. The detail line uses the same expression to stay
  // under its title.
  rotulo(cliente, "ppLabelQuantidade", "Quantidade", quantidade, 38, unidade - quantidade - 2)
      .Alignment = TReportAlignment::Right;
  rotulo(cliente, "ppLabelUnidade", "Unidade", unidade, 38, volumes - unidade);
  rotulo(cliente, "ppLabelVolumes", "Volumes", volumes, 38, largura - volumes);
  cliente.AddLine("ppLine2", 0, 43.5, largura);

  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 5;
  detalhe.AddDBText("ppDBTextNOTA_SAIDA", "NOTA_SAIDA", nota, 0, produto - nota);
  detalhe.AddDBText("ppDBTextDESCRICAO_PRODUTO", "DESCRICAO_PRODUTO", produto, 0,
                    quantidade - produto);
  TReportItem& qtd = detalhe.AddDBText("ppDBTextQUANTIDADE", "QUANTIDADE", quantidade, 0,
                                       unidade - quantidade - 2);
  // Three decimals are always shown, with at least one digit before them, so 0.5 appears as 0
  // followed by 500 thousandths.
  qtd.DisplayFormat = "##,##0.000";
  qtd.Alignment = TReportAlignment::Right;
  detalhe.AddDBText("ppDBTextUNIDADE", "UNIDADE", unidade, 0, volumes - unidade);
  detalhe.AddDBText("ppDBTextVOLUMES", "VOLUMES", volumes, 0, largura - volumes);

  // The signatures sit in the group's footer, so they follow the last item of each romaneio and
  // client.
  TReportBand& assinatura = *grupo.Footer;
  assinatura.Height = 45;
  TReportItem& declaracao = assinatura.Add(TItemKind::Memo, "ppMemoDeclaracao", 0, 6, largura, 5);
  declaracao.Caption =
      "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito "
      "estado e condições de uso.";
  // The declaration may wrap and grow; it starts at 6 and the date stands at 17, which leaves 11
  // mm for it.
  declaracao.Stretch = true;
  assinatura.AddDBText("ppDBTextDATA_EXTENSO", "DATA_EXTENSO", 0, 17, largura);
  assinatura.AddLine("ppLine3", 10, 35, 80);
  // NOME_CLIENTE is already printed in the group header under the usual name, so this second item
  // gets a suffix.
  assinatura.AddDBText("ppDBTextNOME_CLIENTE_ASSINATURA", "NOME_CLIENTE", 10, 36, 80).Alignment =
      TReportAlignment::Center;
  // Mirrors the client's line, which starts 10 from the left edge: with a width of 197 this one
  // runs from 107 to 187, ending 10 from the right.
  assinatura.AddLine("ppLine4", largura - 90, 35, 80);
  assinatura.AddLabel("ppLabelResponsavel", "Responsável pela Entrega", largura - 90, 36, 80)
      .Alignment = TReportAlignment::Center;
}

// Opens the document console for the marked romaneios and their children, then refreshes the form.
// Unlike the grouping, it accepts type "F" as well as "I".
void TF_Faturamento::b_eDocClick(TObject*) {
  if (ContaRomaneiosSelecionados() == 0) Recusa("Selecione um romaneio para continuar.");
  LimpaClausulaIn(14);
  int iTipo = Q_Romaneio->FieldByName("TIPO_ROMANEIO")->Index();
  int iNumero = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index();
  for (int recNo : LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC")) {
    std::string tipo = Q_Romaneio->RowValue(recNo, iTipo).AsString();
    if (tipo != "F" && tipo != "I")
      Recusa(
          "Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou "
          "\"Autorizado\".");
    InsereClausulaIn(14, Q_Romaneio->RowValue(recNo, iNumero));
  }
  // Opened only after the marked numbers are in key 14, because the query finds the children
  // through them.
  Q_RomaneioMestre->Close();
  Q_RomaneioMestre->Open();
  // The children join key 14 while the query is being read, but its result was fixed when it was
  // opened. If 50 is marked and is the master of 51 and 52, those two are added; romaneios below
  // them are not.
  for (Q_RomaneioMestre->First(); !Q_RomaneioMestre->Eof(); Q_RomaneioMestre->Next())
    InsereClausulaIn(14, Q_RomaneioMestre->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  {
    F_eDoc = make<TF_eDoc>(this, "F_eDoc");
    // Puts the form back also when the console fails: the screen is freed, the global cleared and
    // the note panels reset, all before the refresh below.
    ScopeExit volta([this] {
      if (F_eDoc) F_eDoc->Free();
      F_eDoc = nullptr;
      SetexibindoNotasPaineis(0);
    });
    // Only with billing date control on does the console receive the date, as text in the short
    // date format, and the company. They are set before gerenciarRomaneio, which starts the
    // console's work.
    if (FparametroControleDataFaturamento == 1) {
      F_eDoc->vParametroDataFaturamento = 1;
      F_eDoc->vDataFaturamento =
          FormatDateTime(DefaultFormatSettings().ShortDateFormat, DataFaturamento());
      F_eDoc->vCodigoEmpresa = static_cast<int>(CodigoEmpresaCombo());
    }
    F_eDoc->gerenciarRomaneio();
  }
  // The console may have changed the notes behind the dashboard and the list.
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  // The working company is determined again before the list is reloaded.
  empresa = EmpresaDeTrabalho();
  ReabreListaRomaneios(0);
}

}  // namespace vorta
