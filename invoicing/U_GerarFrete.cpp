/*
 * Collects what the freight of the notes selected in F_Nota_Faturada needs and has a database
 * procedure generate it. FormShow reads the company's parameter and, by it, either adds up the
 * notes' own weights or takes gross weight, freight and carrier from their orders, then shows the
 * group box of that mode and hides the other. The edit boxes are the shared state: FormShow,
 * searches and exit handlers fill them, and SpeedButton1Click reads them back, hidden ones
 * included. Orders and notes are listed in the database under key 0 and key 1. A successful run
 * closes the screen and opens the list of freight documents.
 */
#include "invoicing/U_GerarFrete.h"

#include <string>
#include <utility>
#include <vector>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_GerarFrete* F_GerarFrete = nullptr;

namespace {

// Height with both mode boxes counted in; FormShow takes off the one it hides.
constexpr int kAltura = 536;

// A blank box is 0; a text that is no number is refused, never sent as 0.
double Valor(TEdit* e) { return ValorDigitadoNaCaixa(e, 0); }

// What the format cuts off is lost for good, as SpeedButton1Click reads the boxes back: a weight
// of 12.3456 written with "0.000" is sent as 12.346.
void PoeValor(TEdit* e, double v, const char* formato) { e->SetText(FormatFloat(formato, v)); }

// Gross weight per order of the romaneio handed over under key 0: batch
// lines with their entry tare (or the packaging's), items without batch
// lines by their weight plus the packaging tare per unit invoiced. Each
// order's freight counts once in the total.
const char* const kFretePedidoAutomatico = R"sql(
SELECT /*PRG# 4405*/ G.*, T.QUANTIDADE_PEDIDO, T.PESO_BRUTO_TOTAL, T.VALOR_FRETE_TOTAL
  FROM (
    SELECT SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, RAZAO_SOCIAL,
           CIDADE, UF, MAX(VALOR_FRETE) VALOR_FRETE, SUM(PESO_BRUTO) PESO_BRUTO
      FROM (
        SELECT RO.SEQUENCIAL_TRANSPORTADORA, PD.SEQUENCIAL_PEDIDO, PD.NUMERO_PEDIDO,
               CL.RAZAO_SOCIAL, CL.CIDADE, CL.UF, PD.VALOR_FRETE,
               NVL(IPL.PESO, 0) +
               CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                    WHEN NVL(LE.TARA_TOTAL, 0) <> 0 THEN LE.TARA_TOTAL
                    ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +
                          NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0))
               END PESO_BRUTO
          FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_FIN.CLIENTE CL,
               VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.ITEM_PEDIDO_LOTE IPL, VORTA_VEN.PRODUTO PR,
               VORTA_VEN.EMBALAGEM EM, VORTA_PCP.LOTE_ENTRADA LE
         WHERE IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
           AND PR.SEQUENCIAL_PRODUTO = IPL.SEQUENCIAL_PRODUTO
           AND LE.ID_ITEM_PEDIDO_LOTE (+) = IPL.ID_ITEM_PEDIDO_LOTE
           AND PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
           AND RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
           AND CL.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
           AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
           AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM
           AND PD.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
        UNION ALL
        SELECT RO.SEQUENCIAL_TRANSPORTADORA, PD.SEQUENCIAL_PEDIDO, PD.NUMERO_PEDIDO,
               CL.RAZAO_SOCIAL, CL.CIDADE, CL.UF, PD.VALOR_FRETE,
               NVL(IP.QUANTIDADE_PESO, 0) +
               CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                    ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +
                          NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0)
               END PESO_BRUTO
          FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_FIN.CLIENTE CL,
               VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR, VORTA_VEN.EMBALAGEM EM
         WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
           AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
                            WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)
           AND PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
           AND RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
           AND CL.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
           AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
           AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM
           AND PD.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
      )
     GROUP BY SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, RAZAO_SOCIAL,
              CIDADE, UF
  ) G,
  (SELECT COUNT(*) QUANTIDADE_PEDIDO, NVL(SUM(PESO_BRUTO), 0) PESO_BRUTO_TOTAL,
          NVL(SUM(VALOR_FRETE), 0) VALOR_FRETE_TOTAL
     FROM (
        SELECT SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, RAZAO_SOCIAL,
               CIDADE, UF, MAX(VALOR_FRETE) VALOR_FRETE, SUM(PESO_BRUTO) PESO_BRUTO
          FROM (
            SELECT RO.SEQUENCIAL_TRANSPORTADORA, PD.SEQUENCIAL_PEDIDO, PD.NUMERO_PEDIDO,
                   CL.RAZAO_SOCIAL, CL.CIDADE, CL.UF, PD.VALOR_FRETE,
                   NVL(IPL.PESO, 0) +
                   CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                        WHEN NVL(LE.TARA_TOTAL, 0) <> 0 THEN LE.TARA_TOTAL
                        ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +
                              NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0))
                   END PESO_BRUTO
              FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_FIN.CLIENTE CL,
                   VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.ITEM_PEDIDO_LOTE IPL, VORTA_VEN.PRODUTO PR,
                   VORTA_VEN.EMBALAGEM EM, VORTA_PCP.LOTE_ENTRADA LE
             WHERE IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
               AND PR.SEQUENCIAL_PRODUTO = IPL.SEQUENCIAL_PRODUTO
               AND LE.ID_ITEM_PEDIDO_LOTE (+) = IPL.ID_ITEM_PEDIDO_LOTE
               AND PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
               AND RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
               AND CL.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
               AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
               AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM
               AND PD.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
            UNION ALL
            SELECT RO.SEQUENCIAL_TRANSPORTADORA, PD.SEQUENCIAL_PEDIDO, PD.NUMERO_PEDIDO,
                   CL.RAZAO_SOCIAL, CL.CIDADE, CL.UF, PD.VALOR_FRETE,
                   NVL(IP.QUANTIDADE_PESO, 0) +
                   CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                        ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +
                              NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0)
                   END PESO_BRUTO
              FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_FIN.CLIENTE CL,
                   VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR, VORTA_VEN.EMBALAGEM EM
             WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
                                WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)
               AND PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
               AND RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
               AND CL.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
               AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
               AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM
               AND PD.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
          )
         GROUP BY SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, RAZAO_SOCIAL,
                  CIDADE, UF
     )) T
 ORDER BY G.NUMERO_PEDIDO
)sql";

// The freight prices of the company, a number read from the note (never
// typed text) that the search takes written into the statement.
const char* const kPesquisaPreco = R"sql(
SELECT ID_PRECO_FRETE "Código", COMPLEMENTO_CIDADE "Descrição",
       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') "Tipo Frete"
  FROM VORTA_PEC.PRECO_FRETE
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY 2, 3
)sql";

// One flag per company chooses the mode of the whole screen; Automatico reads it.
const char* const kParametrosGerarFrete = R"sql(
SELECT /*PRG# 4405*/ CALCULA_FRETE_AUTOMATICO
  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa
)sql";

// A note whose SITUACAO is C, R or null matches no row here. SUM without GROUP BY still returns
// one row, of nulls, so FormShow can read the fields without testing for an empty result but has
// to pass them through ValorOuZero.
const char* const kPeso = R"sql(
SELECT /*PRG# 4405*/ SUM(I.PESO) PESO_NOTA, SUM(I.QUANTIDADE) QTDE_ITENS
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND NS.SITUACAO NOT IN ('C', 'R')
)sql";

// Finds a carrier whether or not it accepts the subcontracting text, unlike the search below,
// which offers just those that do. The flag is therefore read along with the name and tested in
// SpeedButton2Click.
const char* const kTransportadora = R"sql(
SELECT /*PRG# 4405*/ RAZAO_SOCIAL, ACEITA_OBS_SUBCONTRATO FROM VORTA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :sequencial_transportadora
)sql";

const char* const kObservacao = R"sql(
SELECT /*PRG# 4405*/ MARCA_VEICULO, PLACA_VEICULO, UF_PLACA
  FROM VORTA_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio
)sql";

const char* const kObservacaoCTRC = R"sql(
SELECT /*PRG# 4405*/ OBSERVACAO_CTRC FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :codigo_empresa
)sql";

// Matches the company to an entity by tax number. Several entities may share one, and the order
// makes the choice stable: with entities 12 and 40, FormShow takes 12.
const char* const kRemetente = R"sql(
SELECT E.ID_ENTIDADE FROM VORTA_VEN.ENTIDADE E, VORTA_FIS.EMPRESA EM
 WHERE EM.CODIGO_EMPRESA = :EMPRESA AND E.CNPJ_CPF = EM.CGC ORDER BY E.ID_ENTIDADE
)sql";

// The joins are inner ones, so an entity that is no customer, or whose postal code or city is not
// registered, gives no row and NumEdit1Exit leaves the state blank.
const char* const kUfEntidade = R"sql(
SELECT CI.UF FROM VORTA_FIN.CLIENTE CL, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE CI
 WHERE CL.ID_ENTIDADE = :ENTIDADE AND CE.CEP = CL.CEP
   AND CI.ID_CIDADE = CE.CODIGO_CIDADE
)sql";

// Bound to the company as well as to the price, so the code of another company's price finds no
// row and is refused by NumEdit2Exit.
const char* const kPrecoFreteGerarFrete = R"sql(
SELECT COMPLEMENTO_CIDADE, DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') TIPO,
       VALOR_FRETE FROM VORTA_PEC.PRECO_FRETE
 WHERE ID_PRECO_FRETE = :PRECO AND CODIGO_EMPRESA = :EMPRESA
)sql";

// Offers the entities whose type is in the setup of the connected database user. DISTINCT is
// needed because an entity related to two of those types would otherwise be listed twice.
const char* const kPesquisaRemetente = R"sql(
SELECT DISTINCT E.ID_ENTIDADE "Entidade", E.NOME "Razão Social",
       E.NOME_FANTASIA "Fantasia", E.CNPJ_CPF "CPF / CNPJ"
  FROM VORTA_VEN.ENTIDADE E, VORTA_VEN.RELACIONAMENTO_ENTIDADE R,
       VORTA_VEN.ITEM_SETUP_ENTIDADE I, VORTA_VEN.SETUP_ENTIDADE S
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND I.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
   AND S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE
   AND S.USERNAME = USER
 ORDER BY 2
)sql";

// Without the NVL a row with a null SITUACAO would drop out, since comparing null with 'I' is not
// true in SQL.
const char* const kPesquisaNatureza = R"sql(
SELECT ID_NATUREZA_CARGA "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.NATUREZA_CARGA
 WHERE NVL(SITUACAO, ' ') <> 'I'
 ORDER BY 1
)sql";

// The name comes first and the code second, so the caller asks for column 2; swapping the columns
// would put a name where a number is expected.
const char* const kPesquisaTransportadora = R"sql(
SELECT RAZAO_SOCIAL "Razão Social", SEQUENCIAL_TRANSPORTADORA "Código"
  FROM VORTA_VEN.TRANSPORTADORA
 WHERE ACEITA_OBS_SUBCONTRATO = 1 AND UPPER(RAZAO_SOCIAL) LIKE :wordsearch
 ORDER BY RAZAO_SOCIAL
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kGeraFrete = R"sql(
BEGIN
  VORTA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(:sequencial_romaneio, :id_entidade_remetente,
    :id_preco_frete, :id_natureza_carga, :quem_paga, :observacao,
    :sequencial_transportadora, :considerar_peso, :valor_frete, :peso_nota, :tipo_frete);
  COMMIT;
END;
)sql";

// The selected notes of the list, in the order they were selected; the
// list's cursor moves to each before `passo` runs.
template <class F>
void PercorreSelecionadas(F passo) {
  // With nothing selected `passo` does not run, and the totals built on it stay at 0. The cursor
  // is not put back: it ends on the last selected note, and whatever reads the current row
  // afterwards, such as Empresa, reads that one.
  TcxGridDBTableView* view = F_Nota_Faturada->cxGrid1DBTableView1;
  TQuery* notas = F_Nota_Faturada->Q_Nota_Fiscal;
  for (int i = 0; i < view->SelectedRowCount(); ++i) {
    notas->SetRecNo(view->SelectedRows(i).RecNo);
    passo(notas);
  }
}

Variant PesquisaColuna(const std::string& sql) {
  // The shared dialog is used when there is one; otherwise `propria` owns a dialog made for this
  // call and frees it on return. Callers take a null result as no choice and leave their field as
  // it was.
  TF_PesquisaGlobal2* pesquisa = F_PesquisaGlobal2;
  Owned<TF_PesquisaGlobal2> propria;
  if (!pesquisa) {
    propria = Create<TF_PesquisaGlobal2>();
    pesquisa = propria.get();
  }
  return pesquisa->Open(sql, 1, pgWordSearch, 1, 2);
}

}  // namespace

// Runs the screen modally and frees it on both ways out. The destructor clears F_GerarFrete, so
// testing the pointer avoids a second free when the form was already destroyed while it was
// showing.
void MostraGerarFrete() {
  F_GerarFrete = make<TF_GerarFrete>(&Application(), "F_GerarFrete");
  try {
    F_GerarFrete->ShowModal();
  } catch (...) {
    if (F_GerarFrete) F_GerarFrete->Free();
    throw;
  }
  if (F_GerarFrete) F_GerarFrete->Free();
}

// Builds the controls of both modes at once; which group is visible is decided in FormShow, after
// the parameter is read. The queries are just given their SQL here and stay closed until a handler
// needs them.
TF_GerarFrete::TF_GerarFrete(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Gerar Frete";
  Height = kAltura;
  SpeedButton1 = BotaoToolBar(this, ToolBar1, "SpeedButton1", "Gerar Frete", "");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  auto grupo = [this](const char* name, const char* caption, int altura) {
    auto* g = make<TGroupBox>(this, name, this);
    g->Caption = caption;
    g->Height = altura;
    return g;
  };
  auto edit = [this](const char* name, TWinControl* parent) {
    return make<TEdit>(this, name, parent);
  };
  auto rotulo = [this](const char* name, TWinControl* parent) {
    return make<TLabel>(this, name, parent);
  };
  // A search button; F3 in its field clicks it.
  auto pesquisa = [this](const char* name, TWinControl* campo,
                         void (TF_GerarFrete::*handler)(TObject*)) {
    auto* b = make<TSpeedButton>(this, name, campo->Parent());
    b->Flat = true;
    b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    // The lambda copies the button's pointer, so it does not depend on the member that receives
    // the result. F3 is consumed even when the button is disabled, and the Enabled test keeps the
    // key from opening a search that FormShow has locked.
    campo->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key != VK_F3) return;
      Key = 0;
      if (b->Enabled()) b->Click();
    };
    return b;
  };

  GroupBox1 = grupo("GroupBox1", "Remetente", 60);
  NumEdit1 = edit("NumEdit1", GroupBox1);
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  B_PesquisaRemetente =
      pesquisa("B_PesquisaRemetente", NumEdit1, &TF_GerarFrete::B_PesquisaRemetenteClick);
  Label1 = rotulo("Label1", GroupBox1);
  Label11 = rotulo("Label11", GroupBox1);

  GroupBox3 = grupo("GroupBox3", "Composição do Frete", 218);
  NumEdit2 = edit("NumEdit2", GroupBox3);
  NumEdit2->OnExit = [this](TObject* s) { NumEdit2Exit(s); };
  B_PesquisaPreco = pesquisa("B_PesquisaPreco", NumEdit2, &TF_GerarFrete::B_PesquisaPrecoClick);
  Label2 = rotulo("Label2", GroupBox3);
  Label9 = rotulo("Label9", GroupBox3);
  NumEdit6 = edit("NumEdit6", GroupBox3);
  NumEdit3 = edit("NumEdit3", GroupBox3);
  NumEdit3->OnExit = [this](TObject* s) { NumEdit3Exit(s); };
  B_PesquisaNatureza =
      pesquisa("B_PesquisaNatureza", NumEdit3, &TF_GerarFrete::B_PesquisaNaturezaClick);
  Label3 = rotulo("Label3", GroupBox3);
  NumEdit4 = edit("NumEdit4", GroupBox3);
  // Weight and item count come from the notes, so they are read-only. What the clerk may correct
  // is NumEdit5, which starts equal to NumEdit4; the procedure receives both.
  NumEdit4->ReadOnly = true;
  NumEdit7 = edit("NumEdit7", GroupBox3);
  NumEdit7->ReadOnly = true;
  NumEdit5 = edit("NumEdit5", GroupBox3);
  Edit1 = edit("Edit1", GroupBox3);
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  B_PesquisaTransportadora =
      pesquisa("B_PesquisaTransportadora", Edit1, &TF_GerarFrete::B_PesquisaTransportadoraClick);
  Label16 = rotulo("Label16", GroupBox3);
  RuzaviRadioGroup1 = make<TRadioGroup>(this, "RuzaviRadioGroup1", GroupBox3);
  // The order matters: index 0 is sent as quem_paga 0 and index 1 as 1, and FormShow selects by
  // the same positions.
  RuzaviRadioGroup1->Items.Add("Pago");
  RuzaviRadioGroup1->Items.Add("A Pagar");
  RuzaviRadioGroup1->SetItemIndex(0);

  GroupBox4 = grupo("GroupBox4", "Composição do Frete", 85);
  cxRadioGroup1 = make<TRadioGroup>(this, "cxRadioGroup1", GroupBox4);
  cxRadioGroup1->Caption = "Tipo Frete";
  // These must stay in the order of the freight type codes: SpeedButton1Click sends the index plus
  // 1, so Farinha, at index 1, goes as 2, the code the price queries decode as FARINHA.
  for (const char* tipo : {"Carne", "Farinha", "Sebo"}) cxRadioGroup1->Items.Add(tipo);
  cxRadioGroup1->SetItemIndex(0);
  NumEdit9 = edit("NumEdit9", GroupBox4);
  NumEdit9->OnExit = [this](TObject* s) { NumEdit9Exit(s); };
  B_PesquisaNaturezaAutomatica = pesquisa("B_PesquisaNaturezaAutomatica", NumEdit9,
                                          &TF_GerarFrete::B_PesquisaNaturezaAutomaticaClick);
  Label22 = rotulo("Label22", GroupBox4);

  // What the clerk reads each field by, and the hint of its search.
  RotulaCampos(this, {
                         {NumEdit1, "Entidade"},
                         {NumEdit2, "Preço Frete"},
                         {NumEdit6, "Valor / Tonelada"},
                         {NumEdit3, "Natureza Carga"},
                         {NumEdit4, "Peso Notas"},
                         {NumEdit7, "Qtde Itens"},
                         {NumEdit5, "Considerar Peso"},
                         {Edit1, "Transportadora"},
                         {NumEdit9, "Natureza Carga"},
                     });
  DaDicas({
      {B_PesquisaRemetente, "Pesquisar Entidade"},
      {B_PesquisaPreco, "Pesquisar Preço Frete"},
      {B_PesquisaNatureza, "Pesquisar Natureza Carga"},
      {B_PesquisaTransportadora, "Pesquisar Transportadora"},
      {B_PesquisaNaturezaAutomatica, "Pesquisar Natureza Carga"},
  });

  GroupBox5 = grupo("GroupBox5", "Observações", 100);
  Memo1 = make<TMemo>(this, "Memo1", GroupBox5);
  Memo1->MaxLength = 200;
  // B_InsereObservacao is created after this line; the lambda captures the form and reads the
  // member when the key is pressed, by which time it is set.
  Memo1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key != VK_F8) return;
    Key = 0;
    B_InsereObservacao->Click();
  };
  B_InsereObservacao = make<TSpeedButton>(this, "B_InsereObservacao", GroupBox5);
  B_InsereObservacao->Hint = "Insere Observação Padrão (F8)";
  B_InsereObservacao->OnClick = [this](TObject* s) { B_InsereObservacaoClick(s); };
  SpeedButton2 = make<TSpeedButton>(this, "SpeedButton2", GroupBox5);
  SpeedButton2->Hint = "Insere Observação de Transporte";
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };

  Q_Parametros = QueryDaTela(this, "Q_Parametros", kParametrosGerarFrete);
  Q_Peso = QueryDaTela(this, "Q_Peso", kPeso);
  Q_FretePedidoAutomatico = QueryDaTela(this, "Q_FretePedidoAutomatico", kFretePedidoAutomatico);
  Q_Transportadora = QueryDaTela(this, "Q_Transportadora", kTransportadora);
  Q_Observacao = QueryDaTela(this, "Q_Observacao", kObservacao);
  Q_Observacao_CTRC = QueryDaTela(this, "Q_Observacao_CTRC", kObservacaoCTRC);
}

TF_GerarFrete::~TF_GerarFrete() {
  // Cleared only if it still points here, so destroying an older instance does not drop the
  // pointer to a newer one.
  if (F_GerarFrete == this) F_GerarFrete = nullptr;
}

Variant TF_GerarFrete::Empresa() const {
  // Taken from the current row of the note list at each call, not stored, so the answer follows
  // the list's cursor.
  return F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->Value();
}

bool TF_GerarFrete::Automatico() const {
  // Active is tested first because the fields can be read only from an open query. Before FormShow
  // opens it, or when the company has no parameter row, the answer is false and the manual mode
  // applies.
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
         ValorOuZero(Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->Value()) != 0;
}

void TF_GerarFrete::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // The parameter has to be loaded before anything else is filled, since Automatico decides below
  // which totals are built.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa").SetValue(Empresa());
  Q_Parametros->Open();
  cxRadioGroup1->SetItemIndex(0);
  const Variant romaneio = F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();

  double pesoNotas = 0, itens = 0;
  auto pesoDaNota = [this](TQuery* notas) {
    // Closed before the next note is bound: opening a query that is still open does not run it
    // again, and the earlier note's sums would be counted twice.
    Q_Peso->Close();
    Q_Peso->ParamByName("sequencial_nota_saida")
        .SetValue(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    Q_Peso->Open();
  };
  if (Automatico()) {
    // The list under key 0 has to be emptied and filled before Q_FretePedidoAutomatico opens,
    // because that query weighs the orders it finds there. Orders left from an earlier use would
    // add their weight and freight to the totals if they belong to the same romaneio.
    LimpaClausulaIn(0);
    PercorreSelecionadas([&](TQuery* notas) {
      pesoDaNota(notas);
      itens += ValorOuZero(Q_Peso->FieldByName("QTDE_ITENS")->Value());
      // Two notes of one order hand over the same number twice; the query tests membership with
      // IN, so the order is still weighed once.
      InsereClausulaIn(0, notas->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    });
    Q_FretePedidoAutomatico->Close();
    Q_FretePedidoAutomatico->ParamByName("sequencial_romaneio").SetValue(romaneio);
    Q_FretePedidoAutomatico->Open();
    TQuery* q = Q_FretePedidoAutomatico;
    const bool vazio = q->IsEmpty();
    // The query repeats the totals on each order's row, so the first row is enough: orders
    // weighing 300 and 500 both carry 800. No matching order means no row at all, hence the test
    // before reading.
    pesoNotas = vazio ? 0 : ValorOuZero(q->FieldByName("PESO_BRUTO_TOTAL")->Value());
    PoeValor(NumEdit4, pesoNotas, "0.000");
    PoeValor(NumEdit5, pesoNotas, "0.000");
    // In this mode NumEdit6 holds the freight total of the orders, while in manual mode it holds
    // the value of the chosen price. Both go out as valor_frete.
    PoeValor(NumEdit6, vazio ? 0 : ValorOuZero(q->FieldByName("VALOR_FRETE_TOTAL")->Value()),
             "0.00");
    Edit1->SetText(vazio ? "" : q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsString());
    // Setting the text does not trigger the exit event. Calling it by hand loads the carrier's
    // name and the row that SpeedButton2Click checks.
    Edit1Exit(Edit1);
    // Hiding the group does not empty it: its weight, value and carrier boxes are still what
    // SpeedButton1Click sends.
    GroupBox3->SetVisible(false);
    GroupBox4->SetVisible(true);
    // Computed from the constant and not from the current height, so a second showing does not
    // shrink the form again: 536 less 218 leaves 318.
    Height = kAltura - GroupBox3->Height;
  } else {
    // Here the weight is the sum of the items' own weights. Two notes of 1200.5 and 800 with 10
    // and 4 units give 2000.500 in both weight boxes and 14.000 in NumEdit7.
    PercorreSelecionadas([&](TQuery* notas) {
      pesoDaNota(notas);
      pesoNotas += ValorOuZero(Q_Peso->FieldByName("PESO_NOTA")->Value());
      itens += ValorOuZero(Q_Peso->FieldByName("QTDE_ITENS")->Value());
    });
    PoeValor(NumEdit4, pesoNotas, "0.000");
    PoeValor(NumEdit5, pesoNotas, "0.000");
    GroupBox3->SetVisible(true);
    GroupBox4->SetVisible(false);
    // The smaller group is the hidden one in this mode: 536 less 85 leaves 451.
    Height = kAltura - GroupBox4->Height;
  }
  PoeValor(NumEdit7, itens, "0.000");

  // "E" selects Pago; any other value, an empty one included, selects A Pagar.
  RuzaviRadioGroup1->SetItemIndex(
      F_Faturamento->Q_Romaneio->FieldByName("FRETE")->AsString() == "E" ? 0 : 1);

  // The company itself sends the goods when it is registered as an entity.
  auto remetente = AbreQuery(kRemetente, {{"EMPRESA", Empresa()}});
  // When the company is found, the field is filled, resolved and then locked together with its
  // search. When it is not, both stay usable and the clerk has to supply the sender.
  if (!remetente->IsEmpty()) {
    NumEdit1->SetText(remetente->FieldByName("ID_ENTIDADE")->AsString());
    NumEdit1Exit(NumEdit1);
    NumEdit1->SetEnabled(false);
    NumEdit1->Color = clMenu;
    B_PesquisaRemetente->SetEnabled(false);
  }
}

// ---- field steps -------------------------------------------------------------------

void TF_GerarFrete::NumEdit1Exit(TObject*) {
  const double entidade = Valor(NumEdit1);
  // Blank and 0 both mean no entity, so the name and state of an earlier one are cleared.
  if (entidade == 0) {
    Label1->Caption = "";
    Label11->Caption = "";
    return;
  }
  Label1->Caption =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", Variant(entidade)).AsString();
  auto uf = AbreQuery(kUfEntidade, {{"ENTIDADE", Variant(entidade)}});
  Label11->Caption = uf->IsEmpty() ? "" : uf->FieldByName("UF")->AsString();
}

void TF_GerarFrete::NumEdit2Exit(TObject*) {
  const double preco = Valor(NumEdit2);
  // Clearing the price code also clears the value, so that the value of a price no longer chosen
  // is not sent.
  if (preco == 0) {
    Label2->Caption = "";
    Label9->Caption = "";
    NumEdit6->SetText("");
    return;
  }
  auto q = AbreQuery(kPrecoFreteGerarFrete, {{"PRECO", Variant(preco)}, {"EMPRESA", Empresa()}});
  // A price row without a city text is refused just like a code that does not exist.
  if (q->IsEmpty() || q->FieldByName("COMPLEMENTO_CIDADE")->AsString().empty()) {
    Recusa("Código preço frete inválido!", mtError, NumEdit2);
  }
  Label2->Caption = q->FieldByName("COMPLEMENTO_CIDADE")->AsString();
  Label9->Caption = q->FieldByName("TIPO")->AsString();
  // Leaving the field with a price code reloads the value each time, replacing one the clerk typed
  // into NumEdit6; a manual value has to be entered after the code.
  PoeValor(NumEdit6, ValorOuZero(q->FieldByName("VALOR_FRETE")->Value()), "0.00");
}

namespace {

// Shared by the cargo fields of the two modes, so both resolve a code in the same way and both
// show nothing for blank or 0.
void DescricaoNatureza(TEdit* campo, TLabel* rotulo) {
  const double natureza = Valor(campo);
  rotulo->Caption = natureza == 0 ? ""
                                  : BuscaValorCampo("VORTA_PEC.NATUREZA_CARGA", "DESCRICAO",
                                                    "ID_NATUREZA_CARGA", Variant(natureza))
                                        .AsString();
}

}  // namespace

void TF_GerarFrete::NumEdit3Exit(TObject*) { DescricaoNatureza(NumEdit3, Label3); }

void TF_GerarFrete::NumEdit9Exit(TObject*) { DescricaoNatureza(NumEdit9, Label22); }

void TF_GerarFrete::Edit1Exit(TObject*) {
  const std::string texto = Trim(Edit1->Text());
  if (texto.empty() || texto == "0") {
    Label16->Caption = "";
    return;
  }
  // Text that is not a number raises a conversion error here, before the query is touched.
  const double transportadora = StrToFloat(texto);
  Q_Transportadora->Close();
  Q_Transportadora->ParamByName("sequencial_transportadora").SetAsFloat(transportadora);
  Q_Transportadora->Open();
  if (!Q_Transportadora->IsEmpty())
    Label16->Caption = Q_Transportadora->FieldByName("RAZAO_SOCIAL")->AsString();
}

// ---- searches ----------------------------------------------------------------------

void TF_GerarFrete::B_PesquisaRemetenteClick(TObject* Sender) {
  const Variant escolha = PesquisaColuna(kPesquisaRemetente);
  if (escolha.IsNull()) return;
  NumEdit1->SetText(FormatFloat("0", escolha.AsFloat()));
  NumEdit1Exit(Sender);
}

void TF_GerarFrete::B_PesquisaPrecoClick(TObject* Sender) {
  const Variant escolha = PesquisaColuna(StringReplace(
      kPesquisaPreco, ":CODIGO_EMPRESA", NumeroSQL(ValorOuZero(Empresa())), true, false));
  if (escolha.IsNull()) return;
  NumEdit2->SetText(FormatFloat("0", escolha.AsFloat()));
  // Going through the exit handler gives a picked price the same checks as a typed one and fills
  // in its value as well.
  NumEdit2Exit(Sender);
}

namespace {

// One search serves both modes; the callers differ in the field they fill, and SpeedButton1Click
// sends the field of the mode in use.
Variant PesquisaNatureza() { return PesquisaColuna(kPesquisaNatureza); }

}  // namespace

void TF_GerarFrete::B_PesquisaNaturezaClick(TObject* Sender) {
  const Variant escolha = PesquisaNatureza();
  if (escolha.IsNull()) return;
  NumEdit3->SetText(FormatFloat("0", escolha.AsFloat()));
  NumEdit3Exit(Sender);
}

void TF_GerarFrete::B_PesquisaNaturezaAutomaticaClick(TObject* Sender) {
  const Variant escolha = PesquisaNatureza();
  if (escolha.IsNull()) return;
  NumEdit9->SetText(FormatFloat("0", escolha.AsFloat()));
  NumEdit9Exit(Sender);
}

void TF_GerarFrete::B_PesquisaTransportadoraClick(TObject* Sender) {
  // The focus goes to the field first, so the clerk is back in it after the search, whether or not
  // something was picked.
  if (Edit1->CanFocus()) Edit1->SetFocus();
  const Variant escolha = PesquisaPalavra(kPesquisaTransportadora, 2);
  if (escolha.IsNull()) return;
  Edit1->SetText(FormatFloat("0", escolha.AsFloat()));
  Edit1Exit(Sender);
}

// ---- observations ------------------------------------------------------------------

void TF_GerarFrete::B_InsereObservacaoClick(TObject*) {
  Q_Observacao_CTRC->Close();
  Q_Observacao_CTRC->ParamByName("codigo_empresa").SetValue(Empresa());
  Q_Observacao_CTRC->Open();
  const std::string padrao = Q_Observacao_CTRC->IsEmpty()
                                 ? ""
                                 : Q_Observacao_CTRC->FieldByName("OBSERVACAO_CTRC")->AsString();
  // No parameter row and an empty text are treated alike: the clerk is told, and the memo keeps
  // what it had.
  if (padrao.empty()) {
    MessageDlg("Observação não cadastrada", mtError, {mbOK});
    return;
  }
  // This replaces the whole memo, while SpeedButton2Click appends to it. To have both texts, the
  // standard one must be inserted first.
  Memo1->SetText(padrao);
}

void TF_GerarFrete::SpeedButton2Click(TObject*) {
  const std::string transportadora = Trim(Edit1->Text());
  if (transportadora.empty() || transportadora == "0") {
    MessageDlg("Informe a Transportadora!", mtWarning, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  // The carrier as typed now, not only as last confirmed by leaving the field.
  Edit1Exit(Edit1);
  // The empty test comes first so that no field is read without a row. An unknown carrier and one
  // whose flag is 0 or null get the same refusal.
  if (Q_Transportadora->IsEmpty() ||
      ValorOuZero(Q_Transportadora->FieldByName("ACEITA_OBS_SUBCONTRATO")->Value()) == 0) {
    MessageDlg("Observação não permitida para esta Transportadora! ", mtInformation, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  Q_Observacao->Close();
  Q_Observacao->ParamByName("sequencial_romaneio")
      .SetValue(F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_Observacao->Open();
  auto campo = [this](const char* nome) { return Q_Observacao->FieldByName(nome)->AsString(); };
  // The sentence is joined to the existing text without a separator: a memo holding "Frágil."
  // continues directly with "TRANSPORTE". Pressing the button twice adds the sentence twice.
  Memo1->SetText(Memo1->Text() + "TRANSPORTE SUBCONTRATADO COM " + Label16->Caption +
                 ", PROPRIETARIA DO VEICULO MARCA " + campo("MARCA_VEICULO") + ", PLACA " +
                 campo("PLACA_VEICULO") + ", UF " + campo("UF_PLACA"));
}

// ---- generating --------------------------------------------------------------------

void TF_GerarFrete::SpeedButton1Click(TObject*) {
  // The selected notes are not among the procedure's parameters; they are listed under key 1,
  // apart from the orders that FormShow lists under key 0. Clearing first keeps notes of an
  // earlier run out of this one.
  LimpaClausulaIn(1);
  PercorreSelecionadas([](TQuery* notas) {
    InsereClausulaIn(1, notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  });
  auto q = NovaQuery(kGeraFrete);
  q->ParamByName("sequencial_romaneio")
      .SetValue(F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  q->ParamByName("id_entidade_remetente").SetAsFloat(Valor(NumEdit1));
  q->ParamByName("id_preco_frete").SetAsFloat(Valor(NumEdit2));
  // Each mode has its own cargo field, and the hidden one may be blank or outdated, so the mode
  // decides which is read.
  q->ParamByName("id_natureza_carga").SetAsFloat(Automatico() ? Valor(NumEdit9) : Valor(NumEdit3));
  // Anything but A Pagar, including no selection, is sent as 0.
  q->ParamByName("quem_paga").SetAsFloat(RuzaviRadioGroup1->ItemIndex() == 1 ? 1 : 0);
  q->ParamByName("observacao").SetAsString(Memo1->Text());
  q->ParamByName("sequencial_transportadora").SetAsFloat(EditNumber(*Edit1));
  q->ParamByName("considerar_peso").SetAsFloat(Valor(NumEdit5));
  q->ParamByName("valor_frete").SetAsFloat(Valor(NumEdit6));
  q->ParamByName("peso_nota").SetAsFloat(Valor(NumEdit4));
  // The list counts from 0 and the codes from 1: Carne goes as 1, Sebo as 3. In manual mode the
  // group is hidden at the index 0 that FormShow gave it, so 1 is sent.
  q->ParamByName("tipo_frete").SetAsFloat(cxRadioGroup1->ItemIndex() + 1);
  // If this throws, the lines below are skipped and the screen stays open with its entries, so the
  // clerk can correct them and try again.
  q->ExecSQL();
  // The document is made: this screen closes first, so that it cannot be
  // generated twice, whatever becomes of the list of documents.
  Close();
  F_Fretes_CTRC = make<TF_Fretes_CTRC>(&Application(), "F_Fretes_CTRC");
  // Owning the list frees it when the handler ends, also when ShowModal throws. From here on no
  // member of this form is used, which matters because it has already been closed.
  Owned<TF_Fretes_CTRC> lista(F_Fretes_CTRC);
  lista->ShowModal();
}

}  // namespace vorta
