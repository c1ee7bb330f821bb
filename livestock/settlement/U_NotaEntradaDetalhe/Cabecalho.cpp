// The note's header: its lookups, the opening rules and locks, the number
// rules, the totals and the save.
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Extenso.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Points at the live detail form. The constructor sets it before building the tabs, and the
// destructor clears it.
TF_NotaEntradaDetalhe* F_NotaEntradaDetalhe = nullptr;

namespace {

// FormShow reads these two into utiliza_nfe and tipo_ambiente; with both at 1 the clerk does not
// number the note himself.
const char* const kSqlNFe = R"sql(
SELECT /*PRG# 3337*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa
)sql";

// All columns are fetched because several methods read from it: the numbering control, and the
// default species and series that DBCheckBox5Click fills in.
const char* const kSqlParametros = R"sql(
SELECT /*PRG# 3337*/ * FROM vorta_ven.parametros WHERE codigo_empresa = :empresa
)sql";

// No row means the note has no settlement yet, which Acompanha treats like an open one: the totals
// still follow the items.
const char* const kSqlConsultaAcerto = R"sql(
SELECT /*PRG# 3337*/ a.encerrado FROM vorta_pec.acerto a WHERE a.sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

// Read from the table and not from the dataset on screen, so that the lock in FormShow goes by
// what is stored.
const char* const kSqlNotaGravada = R"sql(
SELECT /*PRG# 3337*/ USO_INTERNO, SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// ID_ENTIDADE serves twice: to test whether the supplier is active and to restrict the farm search
// to his own farms.
const char* const kSqlFornecedor = R"sql(
SELECT /*PRG# 3337*/ RAZAO_SOCIAL, CGC, ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// EXISTS keeps out suppliers whose entity is not in the view, without repeating a supplier the way
// a join could.
const char* const kSqlPesquisaFornecedor = R"sql(
SELECT /*PRG# 3337*/ F.RAZAO_SOCIAL "Razão Social", F.CODIGO_FORNECEDOR "Código", F.CGC "CGC", F.NOME_FANTASIA "Fantasia"
  FROM VORTA_MAT.FORNECEDOR F
 WHERE EXISTS (SELECT 1 FROM VORTA_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)
)sql";

// An inactive category finds no row, just like an unknown one, so its name does not appear on the
// note.
const char* const kSqlCategoria = R"sql(
SELECT /*PRG# 3337*/ DESCRICAO FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND ATIVA = 1
)sql";

const char* const kSqlPesquisaCategoria = R"sql(
SELECT /*PRG# 3337*/ DESCRICAO "Descrição", SEQUENCIAL_CATEGORIA_ENTRADA "Código"
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE ATIVA = 1
)sql";

// The text ":ID_ENTIDADE" is what the search helper in the constructor looks for to decide whether
// to pass the entity. Renaming the parameter means changing that test too.
const char* const kSqlPesquisaPropriedade = R"sql(
SELECT /*PRG# 3337*/ P.ID_PROPRIEDADE_RURAL "Propriedade Rural", P.DESCRICAO "Descrição", P.INSCRICAO_PRODUTOR "Inscrição",
       P.CEP "Cep", P.CNPJ_PROPRIEDADE "CNPJ Propriedade", P.ENDERECO || ' ' || P.NUMERO "Endereço",
       P.TELEFONE "Telefone"
  FROM VORTA_PEC.PROPRIEDADE_RURAL P
 WHERE P.ID_ENTIDADE = :ID_ENTIDADE
)sql";

// Offered when the unified chart is off. It lists commitments of any state; DBEdit11Exit refuses
// the unsuitable ones after the choice.
const char* const kSqlPesquisaEmpenho = R"sql(
SELECT /*PRG# 3337*/ E.CODIGO_EMPENHO "Código", E.DESCRICAO "Descrição" FROM VORTA_GER.EMPENHO E
)sql";

const char* const kSqlPesquisaObjetoCusto = R"sql(
SELECT /*PRG# 3337*/ O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código" FROM VORTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1
)sql";

const char* const kSqlPesquisaMoeda = R"sql(
SELECT /*PRG# 3337*/ I.DESCRICAO "Descrição", I.CODIGO_INDICE "Código" FROM VORTA_FIN.INDICE I
)sql";

const char* const kSqlPesquisaTransportadora = R"sql(
SELECT /*PRG# 3337*/ T.SEQUENCIAL_TRANSPORTADORA "Código", T.RAZAO_SOCIAL "Razão Social"
  FROM VORTA_VEN.TRANSPORTADORA T
 WHERE EXISTS (SELECT 1 FROM VORTA_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = T.ID_ENTIDADE)
)sql";

const char* const kSqlTransportadora = R"sql(
SELECT /*PRG# 3337*/ RAZAO_SOCIAL, ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
)sql";

// The orders not cancelled, of the note's supplier when it names one.
const char* const kSqlPesquisaOrdemCompra = R"sql(
SELECT /*PRG# 3337*/ O.ID_ORDEM_COMPRA_GADO "Ordem Compra", E.NOME "Pecuarista"
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
   AND NVL(O.SITUACAO, ' ') <> 'CA'
   AND (:CODIGO_FORNECEDOR = 0 OR E.CODIGO_ENTIDADE = :CODIGO_FORNECEDOR)
)sql";

// The currency is left-joined, so an order without one still returns the producer's name.
const char* const kSqlOrdemCompra = R"sql(
SELECT /*PRG# 3337*/ E.NOME, O.CODIGO_INDICE, I.DESCRICAO DESCRICAO_INDICE
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_FIN.INDICE I ON I.CODIGO_INDICE = O.CODIGO_INDICE
 WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlPesquisaCondicao = R"sql(
SELECT /*PRG# 3337*/ C.DESCRICAO "Descrição", C.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM VORTA_VEN.CONDICAO_PAGAMENTO C
)sql";

// The clerk works with the code, but the note also keeps the sequential, so DBEdit37Exit fetches
// both it and the description from here.
const char* const kSqlCondicao = R"sql(
SELECT /*PRG# 3337*/ SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM VORTA_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
)sql";

// Under the unified chart only accounts without children of the note's
// company, or of a company whose branch list names it.
const char* const kSqlPesquisaConta = R"sql(
SELECT /*PRG# 3337*/ E.CODIGO_EMPENHO "Código", E.DESCRICAO "Descrição"
  FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = E.CODIGO_EMPENHO
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
)sql";

// The same company and leaf-account conditions as the search above, so a typed code is held to the
// same accounts. ATIVO is returned and not filtered on, and the caller tests it.
const char* const kSqlContaAtiva = R"sql(
SELECT /*PRG# 3337*/ E.ATIVO FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = E.CODIGO_EMPENHO AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
)sql";

// Inactive commitments are returned as well, so that the description can be shown before
// DBEdit11Exit refuses the code.
const char* const kSqlEmpenho = R"sql(
SELECT /*PRG# 3337*/ DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO FROM VORTA_GER.EMPENHO
 WHERE CODIGO_EMPENHO = :CODIGO_EMPENHO
)sql";

// The cost objects an account with a distribution table may be charged to.
const char* const kSqlPesquisaObjetoCustoConta = R"sql(
SELECT /*PRG# 3337*/ O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código"
  FROM VORTA_GER.OBJETO_CUSTO O, VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C
 WHERE O.ATIVO = 1 AND C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND C.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL
)sql";

// No filter on ATIVO, unlike the search: a typed inactive code still finds its row, and
// DBEdit12Exit decides by the flag.
const char* const kSqlObjetoCusto = R"sql(
SELECT /*PRG# 3337*/ DESCRICAO, ATIVO FROM VORTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
)sql";

// COUNT returns a row even when nothing matches, so the caller just compares QUANTIDADE with 0.
const char* const kSqlNotaDoFornecedor = R"sql(
SELECT /*PRG# 3337*/ COUNT(*) QUANTIDADE FROM VORTA_MAT.NOTA_ENTRADA
 WHERE NOTA_ENTRADA = :NOTA_ENTRADA AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// The next number of the species and series among the company's outgoing
// and incoming notes; series 6 counts every origin.
const char* const kSqlSugereNumero = R"sql(
SELECT /*PRG# 3337*/ nvl(MAX(nota_saida),0) + 1 NUMERO
  FROM (SELECT MAX(NS.NOTA_SAIDA) nota_saida FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NS.ESPECIE = :ESPECIE AND NS.SERIE = :SERIE
        UNION ALL
        SELECT MAX(NE.NOTA_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA NE
         WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NE.ESPECIE = :ESPECIE AND NE.SERIE = :SERIE
           AND (NE.ORIGEM IN ('D', 'F') OR NE.SERIE = '6'))
)sql";

// Limited to rows marked as calculated. ImpostosCalculados returns this sum, which the totals then
// subtract.
const char* const kSqlOutrosImpostos = R"sql(
SELECT /*PRG# 3337*/  sum(t.imposto_creditado) valor FROM vorta_mat.tributacao_entrada t
 WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada AND t.imposto_calculado = 1
   AND t.codigo_tipo_imposto in (11,5)
)sql";

// Items in KG are priced by weight, others by quantity: 200 kg at 5.00 gives 1000.00, and 3 units
// of another measure at 150.00 give 450.00, so the two items total 1450.00. PESO adds the weight
// of both kinds.
const char* const kSqlItensServico = R"sql(
SELECT /*PRG# 3337*/ SUM(DECODE(CODIGO_UNIDADE_MEDIDA, 'KG', VALOR_UNITARIO * PESO, VALOR_UNITARIO * QUANTIDADE)) VALOR_TOTAL,
       SUM(PESO) PESO FROM VORTA_PEC.ITEM_DESCRICAO_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The species rows carry their total ready-made, so no unit needs to be told apart here.
const char* const kSqlItensEspecie = R"sql(
SELECT /*PRG# 3337*/ SUM(VALOR_TOTAL) VALOR_TOTAL FROM VORTA_PEC.ITEM_ESPECIE_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// An aggregate without GROUP BY returns one row even for a note with no settlement. QUANTIDADE
// tells that case from settlements whose sums are zero.
const char* const kSqlAcertosDaNota = R"sql(
SELECT /*PRG# 3337*/ COUNT(*) QUANTIDADE, SUM(VALOR_BRUTO) VALOR_BRUTO, SUM(ICMS_ORIGEM) ICMS_ORIGEM
  FROM VORTA_PEC.ACERTO WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The note's ICMS/IPI rows rebuilt by the taxation package, inside the
// note's save, so that the note and its taxes are written together.
const char* const kSqlGeraTributacaoAutomatica = R"sql(
BEGIN VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:NOTA_ENTRADA, :CODIGO_EMPRESA, 1); END;
)sql";

// Chosen for service notes, whose items are on TabSheet2. Like the one above, it runs inside the
// note's save through OnCommit.
const char* const kSqlGeraTributacaoServico = R"sql(
BEGIN VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(:NOTA_ENTRADA, :CODIGO_EMPRESA); END;
)sql";

// The dataset belongs to F_NotaEntrada, not to this form, and is fetched at each use rather than
// kept.
TQuery* Nota() { return F_NotaEntrada->MainTable; }

double Valor(const char* campo) { return NumeroCampo(Nota(), campo); }

// A value the field already holds changes nothing: leaving a field does not
// make the note ask to be saved.
void Define(const char* campo, const Variant& valor) {
  if (Nota()->FieldByName(campo)->AsVariant() == valor) return;
  // A real change puts a browsed note into edit. That is why the exit handlers test Editing()
  // before they write: merely looking at a note must not open it for change.
  if (!Nota()->Editing()) Nota()->Edit();
  Nota()->FieldByName(campo)->SetValue(valor);
}

}  // namespace

// Creates the controls and binds them to the note's columns; the events are attached by the
// derived class. The creation order matters in places, since later lines take an earlier control
// as parent or partner.
TCF_NotaEntradaDetalhe::TCF_NotaEntradaDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhes da Nota Fiscal de Entrada";
  // Without the list form there is no data source, and the check boxes, memos and radio group are
  // left unbound by the tests on fonte below.
  TDataSource* fonte = F_NotaEntrada ? F_NotaEntrada->DS_MainTable : nullptr;
  Label28 = Rotulo(this, "Label28", this, "");
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Corpo da Nota");
  // Two tabs carry the same title. FormShow shows TabSheet2 for service notes and TabSheet5
  // otherwise, so the clerk sees a single "Itens".
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Itens");
  TabSheet5 = Pagina(this, "TabSheet5", PageControl1, "Itens");
  TabSheet3 = Pagina(this, "TabSheet3", PageControl1, "Tributação ICMS/IPI");
  TabSheet4 = Pagina(this, "TabSheet4", PageControl1, "Outras Tributações");
  TabSheet6 = Pagina(this, "TabSheet6", PageControl1, "Acerto");
  // The label takes the name "lbl" plus the field's name; FormShow finds "lblDBEdit33" that way to
  // hide it. An empty caption makes no label.
  auto campo = [&](TDBEdit*& e, const char* nome, const char* coluna, const char* rotulo) {
    e = CampoDB(this, nome, TabSheet1, fonte, coluna);
    if (*rotulo) RotuloDe(this, std::string("lbl") + nome, e, rotulo);
  };
  campo(DBEdit3, "DBEdit3", "ESPECIE", "Espécie");
  campo(DBEdit4, "DBEdit4", "SERIE", "Série");
  campo(DBEdit25, "DBEdit25", "NOTA_ENTRADA", "Nota Entrada");
  campo(DBEdit26, "DBEdit26", "DOCUMENTO", "");
  campo(DBEdit33, "DBEdit33", "NUMERO_COMPLEMENTO", "a");
  campo(DBEdit1, "DBEdit1", "CODIGO_FORNECEDOR", "Fornecedor");
  TextoDB(this, "DBText1", TabSheet1, fonte, "RAZAO_SOCIAL_FORNECEDOR");
  campo(DBEdit28, "DBEdit28", "ID_PROPRIEDADE_RURAL", "Propriedade Rural");
  TextoDB(this, "DBText2", TabSheet1, fonte, "Propriedade Rural");
  Panel14 = Painel(this, "Panel14", TabSheet1);
  // Made here so that Panel14 holds it; the caixa helper below finds the pointer set and just
  // binds it.
  DBCheckBox5 = make<TDBCheckBox>(this, "DBCheckBox5", Panel14);
  DBCheckBox5->Caption = "Acerto Pessoa Jurídica";
  campo(DBEdit2, "DBEdit2", "SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria Entrada");
  TextoDB(this, "DBText3", TabSheet1, fonte, "NOME_CATEGORIA");
  campo(RuzaviDBDateTimeEdit3, "RuzaviDBDateTimeEdit3", "DATA_ENTRADA", "Entrada");
  campo(RuzaviDBDateTimeEdit1, "RuzaviDBDateTimeEdit1", "DATA_EMISSAO", "Emissão");
  campo(DBEdit5, "DBEdit5", "TOTAL_PRODUTOS", "Valor Produtos");
  campo(DBEdit6, "DBEdit6", "DESCONTOS", "Descontos");
  campo(DBEdit7, "DBEdit7", "FRETE", "Frete");
  campo(DBEdit8, "DBEdit8", "DESPESAS_ACESSORIAS", "Despesas Acessórias");
  campo(DBEdit9, "DBEdit9", "VALOR_IPI", "Valor IPI");
  campo(DBEdit10, "DBEdit10", "VALOR_TOTAL", "Valor Total");
  campo(DBEdit27, "DBEdit27", "SEQUENCIAL_TRANSPORTADORA", "Transportadora");
  campo(DBEdit30, "DBEdit30", "ESPECIE_VOLUMES", "Espécie Volumes");
  campo(DBEdit31, "DBEdit31", "PESO_BRUTO", "Peso Bruto");
  campo(DBEdit32, "DBEdit32", "PESO_LIQUIDO", "Peso Líquido");
  campo(DBEdit11, "DBEdit11", "CODIGO_EMPENHO", "");
  // Kept in a member, unlike the labels made by the helper, because FormShow changes the caption
  // to suit the chart of accounts and hides it with the cost fields.
  Label16 = RotuloDe(this, "Label16", DBEdit11, "Empenho");
  campo(DBEdit12, "DBEdit12", "CODIGO_OBJETO_CUSTO", "");
  Label17 = RotuloDe(this, "Label17", DBEdit12, "Código Objeto Custo");
  campo(DBEdit29, "DBEdit29", "PLACA_VEICULO", "Placa Veículo / UF");
  campo(DBEdit13, "DBEdit13", "UF_PLACA", "");
  campo(DBEdit34, "DBEdit34", "ID_ORDEM_COMPRA_GADO", "Ordem Compra");
  campo(DBEdit35, "DBEdit35", "CODIGO_INDICE", "Moeda");
  campo(DBEdit36, "DBEdit36", "NUMERO_LOTE", "Lote");
  for (auto [nome, coluna] :
       {std::pair{"DBText4", "RAZAO_SOCIAL_TRANSPORTADORA"},
        std::pair{"DBText5", "DESCRICAO_EMPENHO"}, std::pair{"DBText6", "DESCRICAO_OBJETO_CUSTO"},
        std::pair{"DBText7", "NOME_PECUARISTA_ORDEM_COMPRA"},
        std::pair{"DBText8", "DESCRICAO_INDICE"}, std::pair{"DBText9", "DESC_CONDICAO_PAGAMENTO"}})
    TextoDB(this, nome, TabSheet1, fonte, coluna);
  campo(DBEdit37, "DBEdit37", "CODIGO_CONDICAO_PAGAMENTO", "Condição de Pagamento");
  // Creates the box unless it already exists, then ties ticked and unticked to "1" and "0" in the
  // column.
  auto caixa = [&](TDBCheckBox*& c, const char* nome, const char* coluna, const char* titulo,
                   TWinControl* pai) {
    // This test relies on the member pointers being null until a box is made.
    if (!c) c = make<TDBCheckBox>(this, nome, pai);
    c->Caption = titulo;
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    if (fonte) c->bind(fonte, coluna);
  };
  caixa(DBCheckBox5, "DBCheckBox5", "ACERTO_PESSOA_JURIDICA", "Acerto Pessoa Jurídica", Panel14);
  caixa(DBCheckBox4, "DBCheckBox4", "IMPRESSAO_BASE_ICMS", "Imprime Base ICMS p/ Tributação Outras",
        TabSheet1);
  caixa(DBCheckBox1, "DBCheckBox1", "COMPLEMENTO", "Complementar", TabSheet1);
  // Both return boxes show TIPO: ticking one unticks the other.
  DBCheckBox2 = make<TDBCheckBox>(this, "DBCheckBox2", TabSheet1);
  // 'D' and 'C' are the values of TIPO for the two boxes. DBCheckBox2Click writes the ValueChecked
  // of the box ticked, so these settings are also the data it stores.
  DBCheckBox2->Caption = "Devolução";
  DBCheckBox2->ValueChecked = "D";
  DBCheckBox3 = make<TDBCheckBox>(this, "DBCheckBox3", TabSheet1);
  DBCheckBox3->Caption = "Condenação";
  DBCheckBox3->ValueChecked = "C";
  if (fonte) {
    DBCheckBox2->ValueUnchecked = "";
    DBCheckBox3->ValueUnchecked = "";
    DBCheckBox2->bind(fonte, "TIPO");
    DBCheckBox3->bind(fonte, "TIPO");
  }
  GroupBoxObservacao = Grupo(this, "GroupBoxObservacao", TabSheet1, "Observação Corpo");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", GroupBoxObservacao);
  GroupBoxDadosAdicionais =
      Grupo(this, "GroupBoxDadosAdicionais", TabSheet1, "Observação - Dados Adicionais");
  DBMemo2 = make<TDBMemo>(this, "DBMemo2", GroupBoxDadosAdicionais);
  // Typing stops at 520 characters.
  DBMemo2->MaxLength = 520;
  if (fonte) {
    DBMemo1->bind(fonte, "OBSERVACOES");
    DBMemo2->bind(fonte, "OBSERVACOES_ADICIONAIS");
  }
  SpeedButton8 = Botao(this, "SpeedButton8", TabSheet1, "", "Consulta Fornecedor");
  SpeedButton1 = Botao(this, "SpeedButton1", TabSheet1, "", "Consulta Categoria Entrada");
  SpeedButton2 = Botao(this, "SpeedButton2", TabSheet1, "", "Consulta Objeto de Custo");
  SpeedButton3 = Botao(this, "SpeedButton3", TabSheet1, "", "Consulta Empenho");
  SpeedButton5 = Botao(this, "SpeedButton5", TabSheet1, "", "Consulta Propriedade Rural");
  b_moeda = Botao(this, "b_moeda", TabSheet1, "", "Consulta Moeda");
  SpeedButton4 = Botao(this, "SpeedButton4", TabSheet1, "", "Consulta Transportadora");
  b_ordem_compra = Botao(this, "b_ordem_compra", TabSheet1, "", "Consulta Ordem Compra");
  SpeedButton28 = Botao(this, "SpeedButton28", TabSheet1, "", "Consulta Condição de Pagamento");
  // Captions and stored values pair up by position: "Emitente" stores C and "Destinatário" stores
  // F. Adding or moving an option has to be done in both lists.
  cxDBRadioGroup1 = make<TDBRadioGroup>(this, "cxDBRadioGroup1", TabSheet1);
  cxDBRadioGroup1->Caption = "Frete por Conta";
  cxDBRadioGroup1->Items.Add("Emitente");
  cxDBRadioGroup1->Items.Add("Destinatário");
  cxDBRadioGroup1->Values.Add("C");
  cxDBRadioGroup1->Values.Add("F");
  if (fonte) cxDBRadioGroup1->bind(fonte, "TIPO_FRETE");
  GroupBoxINAC = Grupo(this, "GroupBoxINAC", TabSheet1, "Integração INAC");
  // The lot field was made on the page and now moves into the INAC group, so hiding the group in
  // FormShow hides the field too.
  DBEdit36->SetParent(GroupBoxINAC);
  // These calls pair a code field with the button that searches for it; both must exist by now.
  LigaF3(DBEdit27, SpeedButton4);
  LigaF3(DBEdit34, b_ordem_compra);
  LigaF3(DBEdit37, SpeedButton28);
  LigaF3(DBEdit1, SpeedButton8);
  LigaF3(DBEdit2, SpeedButton1);
  LigaF3(DBEdit28, SpeedButton5);
  LigaF3(DBEdit11, SpeedButton3);
  LigaF3(DBEdit12, SpeedButton2);
  LigaF3(DBEdit35, b_moeda);
  FirstTabField = DBEdit3;
}

// Completes the form: queries, events, searches and the remaining tabs. It registers the global
// pointer first, because parts built here read the form through it. Nothing depends on the current
// note yet; that is the work of FormShow.
TF_NotaEntradaDetalhe::TF_NotaEntradaDetalhe(TComponent* owner) : TCF_NotaEntradaDetalhe(owner) {
  // The tax-row form made here reads the detail's data sources.
  F_NotaEntradaDetalhe = this;
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_Consulta_Acerto = QueryDaTela(this, "Q_Consulta_Acerto", kSqlConsultaAcerto);
  MontaAcertos();
  // Rebuilds the taxes as part of the save, and skips it when the note is being deleted. FormShow
  // hides TabSheet5 for service notes, so its visibility tells the kind of note: visible passes 1,
  // hidden passes 0.
  OnCommit = [this](bool excluindo) {
    if (!excluindo) GerarTributacao(TabSheet5->TabVisible ? 1 : 0);
  };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit25->OnExit = [this](TObject* s) { DBEdit25Exit(s); };
  // A new species or series calls for another number, unless the company issues NF-e with
  // environment 1.
  for (TDBEdit* e : {DBEdit3, DBEdit4})
    e->OnExit = [this](TObject*) {
      if (!(utiliza_nfe == 1 && tipo_ambiente == 1)) SugereNumeroNota();
    };
  // These are products, discounts, freight and extra expenses, the typed parts of the total, so
  // leaving one of them recomputes it.
  for (TDBEdit* e : {DBEdit5, DBEdit6, DBEdit7, DBEdit8})
    e->OnExit = [this](TObject*) { Valor_Total(); };
  DBCheckBox5->OnClick = [this](TObject* s) { DBCheckBox5Click(s); };
  for (TDBMemo* m : {DBMemo1, DBMemo2})
    m->OnKeyPress = [this](TObject* s, TChar& k) { DBMemo1KeyPress(s, k); };
  for (TDBCheckBox* c : {DBCheckBox2, DBCheckBox3})
    c->OnClick = [this](TObject* s) { DBCheckBox2Click(s); };
  Q_OutrosImpostos = QueryDaTela(this, "Q_OutrosImpostos", kSqlOutrosImpostos);
  // The choice goes into the field and the exit handler is called by hand, so a searched supplier
  // passes the same lookup and active test as a typed one. A null result means nothing was chosen,
  // and the note stays as it was.
  SpeedButton8->OnClick = [this](TObject*) {
    const Variant v = F_PesquisaGlobal5->Open(kSqlPesquisaFornecedor, 2, "", pgWordSearch, 1, 1);
    if (v.IsNull()) return;
    Define("CODIGO_FORNECEDOR", v);
    DBEdit1Exit(DBEdit1);
  };
  // A search puts its choice into the field and shows the chosen name.
  auto pesquisa = [this](TSpeedButton* botao, const char* sql, int coluna, const char* campo,
                         const char* tabela, const char* nome, const char* chave,
                         const char* mostra) {
    // Everything is captured by value because the click comes long after this helper has returned;
    // a reference to its arguments would dangle. The pointers stay valid, since they point to
    // constants and string literals.
    botao->OnClick = [=, this](TObject*) {
      // The entity is passed just to a statement that names it, which today is the farm search;
      // the currency search gets no parameter.
      std::vector<std::pair<std::string, Variant>> params;
      if (std::string(sql).find(":ID_ENTIDADE") != std::string::npos)
        params.push_back({"ID_ENTIDADE", Nota()->FieldByName("ID_ENTIDADE")->AsVariant()});
      const Variant v = F_PesquisaGlobal5->Open(sql, coluna, "", pgWordSearch, 3, 2, params);
      if (v.IsNull()) return;
      Define(campo, v);
      // The name is looked up by the chosen key and stored beside the code, so this path needs no
      // exit handler.
      Define(mostra, BuscaValorCampo(tabela, nome, chave, v));
    };
  };
  pesquisa(SpeedButton5, kSqlPesquisaPropriedade, 1, "ID_PROPRIEDADE_RURAL",
           "VORTA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", "Propriedade Rural");
  // The unified chart changes the list and its parameter together: accounts need the note's
  // company, plain commitments take none. Both lists return the code in their first column, so the
  // same column index serves either.
  SpeedButton3->OnClick = [this](TObject*) {
    const bool unificado = F_NotaEntrada->plano_contas_unificado != 0;
    const Variant v = F_PesquisaGlobal5->Open(
        unificado ? kSqlPesquisaConta : kSqlPesquisaEmpenho, 1, "", pgWordSearch, 3, 2,
        unificado
            ? std::vector<std::pair<std::string, Variant>>{{"CODIGO_EMPRESA",
                                                            Nota()
                                                                ->FieldByName("CODIGO_EMPRESA")
                                                                ->AsVariant()}}
            : std::vector<std::pair<std::string, Variant>>{});
    if (v.IsNull()) return;
    Define("CODIGO_EMPENHO", v);
    DBEdit11Exit(DBEdit11);
  };
  // The list is narrowed to the account's own cost objects when the unified chart is on, an
  // account is loaded and its POSSUI_OBJETO_CUSTO is above 1. In other cases all active cost
  // objects are offered.
  SpeedButton2->OnClick = [this](TObject*) {
    TQuery* conta = F_NotaEntrada->Q_ContaContabil;
    const bool porConta = F_NotaEntrada->plano_contas_unificado != 0 && conta->Active() &&
                          !conta->IsEmpty() && NumeroCampo(conta, "POSSUI_OBJETO_CUSTO") > 1;
    const Variant v = F_PesquisaGlobal5->Open(
        porConta ? kSqlPesquisaObjetoCustoConta : kSqlPesquisaObjetoCusto, 2, "", pgWordSearch, 3,
        2,
        porConta ? std::vector<std::pair<std::string, Variant>>{{"CODIGO_CONTA_CONTABIL",
                                                                 conta
                                                                     ->FieldByName(
                                                                         "CODIGO_CONTA_CONTABIL")
                                                                     ->AsVariant()}}
                 : std::vector<std::pair<std::string, Variant>>{});
    if (v.IsNull()) return;
    Define("CODIGO_OBJETO_CUSTO", v);
    DBEdit12Exit(DBEdit12);
  };
  SpeedButton4->OnClick = [this](TObject*) {
    const Variant v =
        F_PesquisaGlobal5->Open(kSqlPesquisaTransportadora, 1, "", pgWordSearch, 3, 2);
    if (v.IsNull()) return;
    Define("SEQUENCIAL_TRANSPORTADORA", v);
    DBEdit27Exit(DBEdit27);
  };
  // The supplier goes in as a number, since the statement compares it with 0 to mean "any
  // supplier". With supplier 12 on the note, just the orders whose owner has entity code 12 are
  // listed.
  b_ordem_compra->OnClick = [this](TObject*) {
    const Variant v =
        F_PesquisaGlobal5->Open(kSqlPesquisaOrdemCompra, 1, "", pgSingle, 1, 1,
                                {{"CODIGO_FORNECEDOR", Variant(Valor("CODIGO_FORNECEDOR"))}});
    if (v.IsNull()) return;
    Define("ID_ORDEM_COMPRA_GADO", v);
    DBEdit34Exit(DBEdit34);
  };
  // The exit handler then turns the chosen code into the sequential and the description.
  SpeedButton28->OnClick = [this](TObject*) {
    const Variant v = F_PesquisaGlobal5->Open(kSqlPesquisaCondicao, 2, "", pgSingle, 1, 1);
    if (v.IsNull()) return;
    Define("CODIGO_CONDICAO_PAGAMENTO", v);
    DBEdit37Exit(DBEdit37);
  };
  // Attached here so that typing a code and leaving the field runs the same method the search
  // buttons call.
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEdit27->OnExit = [this](TObject* s) { DBEdit27Exit(s); };
  DBEdit34->OnExit = [this](TObject* s) { DBEdit34Exit(s); };
  DBEdit37->OnExit = [this](TObject* s) { DBEdit37Exit(s); };
  pesquisa(b_moeda, kSqlPesquisaMoeda, 2, "CODIGO_INDICE", "VORTA_FIN.INDICE", "DESCRICAO",
           "CODIGO_INDICE", "DESCRICAO_INDICE");
  // These create the item, tax, title and promissory-note parts. They must run before the form is
  // shown, because FormShow and Trava use their buttons, menus and queries.
  MontaItens();
  MontaTributacao();
  MontaTitulos();
  MontaPromissorias();
  // The category can be chosen while the note is being inserted and not later; FormShow disables
  // the button by the same rule.
  SpeedButton1->OnClick = [this](TObject*) {
    if (Nota()->State() != dsInsert) return;
    const Variant v = F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 2, "", pgSingle, 1, 1);
    if (v.IsNull()) return;
    Define("SEQUENCIAL_CATEGORIA_ENTRADA", v);
    DBEdit2Exit(DBEdit2);
  };
}

// Cleared just when the pointer still names this form, so destroying an older instance does not
// wipe out the pointer of a newer one.
TF_NotaEntradaDetalhe::~TF_NotaEntradaDetalhe() {
  if (F_NotaEntradaDetalhe == this) F_NotaEntradaDetalhe = nullptr;
}

// Viewing opens the note the way editing does. What may not be touched is shut by the locks in
// FormShow.
void TF_NotaEntradaDetalhe::ConsultaRegistro(TQuery* Query) { AlteraRegistro(Query); }

// True for either of two reasons: the company controls its numbering, or it issues NF-e with
// environment 1. It reads Q_Parametros and the two NF-e members, so FormShow fills all three
// before asking.
bool TF_NotaEntradaDetalhe::NumeracaoTravada() const {
  return NumeroCampo(Q_Parametros, "CONTROLA_NUMERACAO_NOTA") == 1 ||
         (utiliza_nfe == 1 && tipo_ambiente == 1);
}

// Fits the form to the note about to be shown. Parameters are read first, then the fields and tabs
// are opened or hidden, and the lock comes near the end, because earlier lines enable controls
// again. Queries the lock looks at, such as the titles, have to be open by then.
void TF_NotaEntradaDetalhe::FormShow(TObject* Sender) {
  TCF_NotaEntradaDetalhe::FormShow(Sender);
  TQuery* nota = Nota();
  const Variant empresa = nota->FieldByName("CODIGO_EMPRESA")->AsVariant();
  {
    auto q = AbreQuery(kSqlNFe, {{"empresa", empresa}});
    // Loaded before anything else, as the numbering rules and most captions below depend on them.
    utiliza_nfe = static_cast<int>(NumeroCampo(q.get(), "UTILIZA_NFE"));
    tipo_ambiente = static_cast<int>(NumeroCampo(q.get(), "IDENTIFICACAO_AMBIENTE_NFE"));
  }
  const bool nfe = utiliza_nfe == 1;
  // An NF-e company's ICMS/IPI rows come from the taxation package only.
  for (TSpeedButton* b : {SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton19})
    b->SetEnabled(!nfe);
  // The menu items do the same as the buttons above, so they follow the same rule; otherwise the
  // shortcuts would get past it.
  for (TMenuItem* i : {Adiciona2, Modifica2, Exclui2, Executa1}) i->Enabled = !nfe;
  // The choice of a legal-entity settlement is offered to NF-e companies alone.
  Panel14->SetVisible(nfe);
  GroupBoxObservacao->Caption = nfe ? "Reservado ao Fisco" : "Observação Corpo";
  GroupBoxDadosAdicionais->Caption =
      nfe ? "Informações Complementares" : "Observação - Dados Adicionais";
  Label16->Caption = F_NotaEntrada->plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho";
  // A note being edited already has an account, which is handed over now because the clerk may
  // never leave that field.
  if (nota->State() == dsEdit && F_NotaEntrada->plano_contas_unificado == 1)
    F_NotaEntrada->verifica_conta_contabil(Valor("CODIGO_EMPENHO"));
  Label28->Caption = F_NotaEntrada->Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString();
  // Remembers what the note had on opening. If the clerk changes the series and then changes it
  // back, SugereNumeroNota restores this number instead of suggesting a new one.
  serie_inicial = nota->FieldByName("SERIE")->AsString();
  especie_inicial = nota->FieldByName("ESPECIE")->AsString();
  nota_inicial = Valor("NOTA_ENTRADA");
  Q_Parametros->Close();
  Q_Parametros->ParamByName("empresa").SetValue(empresa);
  Q_Parametros->Open();
  // A legal-entity settlement keeps species, series and number open for typing even where
  // numbering is otherwise locked.
  const bool travada = NumeracaoTravada() && Valor("ACERTO_PESSOA_JURIDICA") == 0;
  for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit25}) e->SetEnabled(!travada);
  RuzaviDBDateTimeEdit1->SetEnabled(true);
  // The first field of the tab order has just been disabled, so the cursor goes to the supplier.
  if (travada && DBEdit1->CanFocus()) DBEdit1->SetFocus();
  AbreTributacao();
  AbreOutraTributacao();
  TabSheet3->TabVisible = CodigoPais() == 55;
  // Has to come before Trava, which asks whether Q_Titulo_Pagar is empty.
  ReabreTitulos();
  AbreItens();
  // Called by hand to refresh the supplier's data on opening. It does nothing when the note is not
  // in edit or insert.
  DBEdit1Exit(DBEdit1);
  PageControl1->SetActivePage(TabSheet1);
  // A setting counts as on when it is exactly 1; unset or any other value is off.
  auto ligado = [](const char* coluna) { return ValorOuZero(ValorConfiguracao(coluna)) == 1; };
  DBEdit26->SetVisible(ligado("Documento_Nota_Entrada"));
  const bool complemento = ligado("VISUALIZA_NUMERO_COMPLEMENTO");
  DBEdit33->SetVisible(complemento);
  FindComponent<TLabel>("lblDBEdit33")->SetVisible(complemento);
  const bool custo = ligado("Utiliza_Objeto_Custo_Entrada");
  // Commitment and cost object, with their labels and buttons, appear or disappear together.
  for (TControl* c : std::initializer_list<TControl*>{Label16, Label17, DBEdit11, DBEdit12,
                                                      SpeedButton3, SpeedButton2})
    c->SetVisible(custo);
  DBEdit2Exit(DBEdit2);
  const bool inserindo = nota->State() == dsInsert;
  // Category and currency are fixed once the note exists.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit2, SpeedButton1, DBEdit35, b_moeda})
    HabilitaCampo(c, inserindo);
  // The kind of note comes from the list form: RadioButton1 is the service note, with its own item
  // tab and no settlements; the others get the species items and the "Acerto" tab.
  const bool servico = F_NotaEntrada->RadioButton1->Checked();
  TabSheet2->TabVisible = servico;
  TabSheet5->TabVisible = !servico;
  TabSheet6->TabVisible = !servico;
  DBCheckBox4->SetVisible(servico);
  DBCheckBox4->SetEnabled(servico);
  if (servico && !custo) DBCheckBox4->Top = 405;
  // Reopened for this note before it is used just below and later by Acompanha, which would
  // otherwise judge by the previous note's settlement.
  Q_Consulta_Acerto->Close();
  Q_Consulta_Acerto->ParamByName("sequencial_nota_entrada")
      .SetValue(nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
  Q_Consulta_Acerto->Open();
  // A closed settlement locks the note it belongs to. A new note cannot be caught by this, since
  // it is not in dsEdit.
  bool trava = F_NotaEntrada->RadioButton2->Checked() && nota->State() == dsEdit &&
               !Q_Consulta_Acerto->IsEmpty() && NumeroCampo(Q_Consulta_Acerto, "ENCERRADO") == 1;
  servico_impressa = false;
  if (nota->State() == dsEdit) {
    auto q = AbreQuery(
        kSqlNotaGravada,
        {{"SEQUENCIAL_NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()}});
    // A stored note marked 'I' for USO_INTERNO, or whose SITUACAO starts with C or R, is locked as
    // well; 'CA' qualifies by its first letter. The test for an empty text guards the read of that
    // letter.
    const std::string situacao = q->FieldByName("SITUACAO")->AsString();
    if (q->FieldByName("USO_INTERNO")->AsString() == "I" ||
        (!situacao.empty() && (situacao[0] == 'C' || situacao[0] == 'R'))) {
      servico_impressa = true;
      trava = true;
    }
  }
  // Opened even for a locked note, so its settlements can still be seen.
  AbreAcertos();
  if (trava) Trava();
  // Under this calculation method a new note gets its number at once, except where NF-e with
  // environment 1 is in use.
  if (!(utiliza_nfe == 1 && tipo_ambiente == 1) &&
      ValorConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C" && inserindo)
    Define("NOTA_ENTRADA", Variant(F_NotaEntrada->ProximoNumeroNF()));
  // Three letters, a space, a digit, a letter or digit, then two digits: the mask takes both "ABC
  // 1234" and "ABC 1D23".
  DBEdit29->EditMask = "LLL 0A00";
  const bool inac = ligado("integracao_INAC");
  SpeedButton27->SetVisible(inac);
  // The group belongs to service notes; the button above it follows the setting alone.
  GroupBoxINAC->SetVisible(inac && servico);
  HabilitarCategoria();
  if (trava) {
    // A locked note still shows its tabs and prints its promissory notes.
    SpeedButton24->SetEnabled(!Q_Titulo_Pagar->IsEmpty());
    SpeedButton25->SetEnabled(!Q_Titulo_Pagar->IsEmpty());
  }
}

// Shuts the whole form, then reopens the little a locked note still needs. The order matters: the
// enabling lines would be undone if they came before HabilitaControles.
void TF_NotaEntradaDetalhe::Trava() {
  HabilitaControles(this, false);
  SpeedButton16->SetEnabled(false);
  // Menu items are not controls of the form, so they are disabled one by one; their shortcuts
  // would otherwise stay alive.
  for (TPopupMenu* menu : {PopupMenu3, PopupMenu4, PopupMenu5, PopupMenu6, PopupMenu7})
    for (int i = 0; i < menu->Items().Count(); ++i) menu->Items().Items(i)->Enabled = false;
  // The title buttons remain usable when there are titles to work on.
  SpeedButton24->SetEnabled(!Q_Titulo_Pagar->IsEmpty());
  SpeedButton25->SetEnabled(!Q_Titulo_Pagar->IsEmpty());
  // Without this the clerk could not leave through the form's own exit button.
  B_Sair->SetEnabled(true);
}

// Brings in the supplier's name, tax number and entity, then refuses an inactive one. The fields
// are written before the test, so the refused supplier is already on the note when the message
// appears.
void TF_NotaEntradaDetalhe::DBEdit1Exit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing()) return;
  const Variant codigo = nota->FieldByName("CODIGO_FORNECEDOR")->AsVariant();
  auto q = AbreQuery(kSqlFornecedor, {{"CODIGO_FORNECEDOR", codigo}});
  // With no code typed the name stays as it is, while the tax number and the entity below are
  // taken from the lookup either way.
  if (!codigo.IsNull())
    Define("RAZAO_SOCIAL_FORNECEDOR", q->FieldByName("RAZAO_SOCIAL")->AsVariant());
  Define("CGC_FORNECEDOR", q->FieldByName("CGC")->AsVariant());
  Define("ID_ENTIDADE", q->FieldByName("ID_ENTIDADE")->AsVariant());
  const Variant entidade = nota->FieldByName("ID_ENTIDADE")->AsVariant();
  if (!entidade.IsNull() && EntidadeAtiva(entidade) == 0)
    Recusa(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        mtError);
}

// Refreshes the category's name from its code. FormShow calls it too, so the name is filled when a
// note opens for edit.
void TF_NotaEntradaDetalhe::DBEdit2Exit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing()) return;
  auto q =
      AbreQuery(kSqlCategoria,
                {{"CATEGORIA", nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsVariant()}});
  Define("NOME_CATEGORIA", Variant(q->FieldByName("DESCRICAO")->AsString()));
}

void TF_NotaEntradaDetalhe::DBEdit25Exit(TObject*) {
  TQuery* nota = Nota();
  // Checked on insertion alone: a stored note would find itself and be refused as its own
  // duplicate.
  if (nota->State() != dsInsert) return;
  auto q = AbreQuery(kSqlNotaDoFornecedor,
                     {{"NOTA_ENTRADA", nota->FieldByName("NOTA_ENTRADA")->AsVariant()},
                      {"CODIGO_FORNECEDOR", nota->FieldByName("CODIGO_FORNECEDOR")->AsVariant()}});
  if (NumeroCampo(q.get(), "QUANTIDADE") > 0)
    Recusa("ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!", mtError, DBEdit25);
}

// A note without a carrier has nothing to look up. Otherwise the name is shown first and an
// inactive carrier is refused afterwards.
void TF_NotaEntradaDetalhe::DBEdit27Exit(TObject*) {
  if (!Nota()->Editing() || Valor("SEQUENCIAL_TRANSPORTADORA") == 0) return;
  auto q = AbreQuery(kSqlTransportadora,
                     {{"SEQUENCIAL_TRANSPORTADORA",
                       Nota()->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsVariant()}});
  Define("RAZAO_SOCIAL_TRANSPORTADORA", q->FieldByName("RAZAO_SOCIAL")->AsVariant());
  const Variant entidade = q->FieldByName("ID_ENTIDADE")->AsVariant();
  if (!entidade.IsNull() && EntidadeAtiva(entidade) == 0)
    Recusa(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
        mtError);
}

// Shows the order's producer and, on a new note, takes over the order's currency.
void TF_NotaEntradaDetalhe::DBEdit34Exit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing() || nota->FieldByName("ID_ORDEM_COMPRA_GADO")->IsNull()) return;
  auto q =
      AbreQuery(kSqlOrdemCompra,
                {{"ID_ORDEM_COMPRA_GADO", nota->FieldByName("ID_ORDEM_COMPRA_GADO")->AsVariant()}});
  Define("NOME_PECUARISTA_ORDEM_COMPRA", q->FieldByName("NOME")->AsVariant());
  // An order without a currency leaves the note's own alone, and a note already stored keeps the
  // one it was saved with.
  if (nota->State() == dsInsert && !q->FieldByName("CODIGO_INDICE")->IsNull()) {
    Define("CODIGO_INDICE", q->FieldByName("CODIGO_INDICE")->AsVariant());
    Define("DESCRICAO_INDICE", q->FieldByName("DESCRICAO_INDICE")->AsVariant());
  }
}

void TF_NotaEntradaDetalhe::DBEdit37Exit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing()) return;
  const std::string codigo = Trim(nota->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  // Clearing the code clears the sequential and the description too; left behind, the sequential
  // would still tie the note to the old condition.
  if (codigo.empty()) {
    Define("SEQUENCIAL_CONDICAO_PAGAMENTO", Variant());
    Define("DESC_CONDICAO_PAGAMENTO", Variant());
    return;
  }
  auto q = AbreQuery(kSqlCondicao, {{"CODIGO_CONDICAO_PAGAMENTO", Variant(codigo)}});
  Define("SEQUENCIAL_CONDICAO_PAGAMENTO",
         q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant());
  Define("DESC_CONDICAO_PAGAMENTO", q->FieldByName("DESCRICAO")->AsVariant());
}

// Shows the description, then checks the code by the rules of the chart in use. With a blank
// species field nothing is checked.
void TF_NotaEntradaDetalhe::DBEdit11Exit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing() || Trim(DBEdit3->Text()).empty()) return;
  const Variant codigo = nota->FieldByName("CODIGO_EMPENHO")->AsVariant();
  auto empenho = AbreQuery(kSqlEmpenho, {{"CODIGO_EMPENHO", codigo}});
  Define("DESCRICAO_EMPENHO", empenho->FieldByName("DESCRICAO")->AsVariant());
  const int unificado = F_NotaEntrada->plano_contas_unificado;
  // This call is made when the setting is exactly 1, whereas the account test below applies to any
  // value other than 0.
  if (unificado == 1) F_NotaEntrada->verifica_conta_contabil(ValorOuZero(codigo));
  if (unificado != 0) {
    auto conta = AbreQuery(kSqlContaAtiva,
                           {{"CODIGO_EMPENHO", codigo},
                            {"CODIGO_EMPRESA", nota->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
    // An empty result covers an unknown account, one of another company and one that has child
    // accounts; all are refused with the same message as an inactive one.
    if (conta->IsEmpty() || NumeroCampo(conta.get(), "ATIVO") != 1)
      Recusa("Conta Contábil Desativada!!", mtWarning, DBEdit11);
    // Under the unified chart the account's state decides, and the two commitment tests below do
    // not apply.
    return;
  }
  // Without the unified chart a commitment must exist, be active and be of the financial type; the
  // last point has its own message.
  if (empenho->IsEmpty() || NumeroCampo(empenho.get(), "ATIVO") != 1)
    Recusa("Empenho Desativado!!", mtWarning, DBEdit11);
  if (NumeroCampo(empenho.get(), "TIPO_EMPENHO_FINANCEIRO") != 1)
    Recusa("Empenho não ativado para Financeiro!!", mtWarning, DBEdit11);
}

void TF_NotaEntradaDetalhe::DBEdit12Exit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing()) return;
  const Variant codigo = nota->FieldByName("CODIGO_OBJETO_CUSTO")->AsVariant();
  auto q = AbreQuery(kSqlObjetoCusto, {{"CODIGO_OBJETO_CUSTO", codigo}});
  // A typed 0 leaves the description as it stands, whereas an empty code rewrites it from the
  // lookup.
  if (ValorOuZero(codigo) != 0 || codigo.IsNull())
    Define("DESCRICAO_OBJETO_CUSTO", q->FieldByName("DESCRICAO")->AsVariant());
  // The cost object is optional: a blank field is accepted, and anything typed must be active.
  if (!Trim(DBEdit12->Text()).empty() && NumeroCampo(q.get(), "ATIVO") != 1)
    Recusa("Objeto de Custo não esta Ativo!!", mtWarning, DBEdit12);
}

// Suggests the next number when the company controls numbering. A note opened as series 1, number
// 150, gets a new suggestion when its series changes to 2 and 150 again when it goes back to 1.
void TF_NotaEntradaDetalhe::SugereNumeroNota() {
  if (NumeroCampo(Q_Parametros, "CONTROLA_NUMERACAO_NOTA") != 1) return;
  TQuery* nota = Nota();
  // Asking the database here would count the note's own stored number and offer the one after it.
  if (nota->FieldByName("SERIE")->AsString() == serie_inicial &&
      nota->FieldByName("ESPECIE")->AsString() == especie_inicial) {
    Define("NOTA_ENTRADA", Variant(nota_inicial));
    return;
  }
  auto q = AbreQuery(kSqlSugereNumero,
                     {{"CODIGO_EMPRESA", nota->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                      {"ESPECIE", nota->FieldByName("ESPECIE")->AsVariant()},
                      {"SERIE", nota->FieldByName("SERIE")->AsVariant()}});
  double numero = NumeroCampo(q.get(), "NUMERO");
  const std::string texto = FormatFloat("0", numero);
  // Numbers of seven digits or more that end in six zeros are skipped: 1000000 becomes 1000001,
  // while 999999 is too short to qualify and stays.
  if (texto.size() > 6 && texto.substr(texto.size() - 6) == "000000") numero += 1;
  Define("NOTA_ENTRADA", Variant(numero));
}

void TF_NotaEntradaDetalhe::DBMemo1KeyPress(TObject*, TChar& Key) {
  // Character 13 is the Enter key; setting it to 0 discards it, so Enter does not break the line
  // in either memo.
  if (Key == 13) Key = 0;
}

// Both boxes show TIPO: a return is no condemnation, and the other way round.
// The kind ticked is written at once, so the other box shows unticked.
void TF_NotaEntradaDetalhe::DBCheckBox2Click(TObject* Sender) {
  // The cast holds because the constructor attaches this handler to the two TIPO check boxes and
  // nothing else.
  auto* caixa = static_cast<TDBCheckBox*>(Sender);
  if (caixa->Checked()) Define("TIPO", Variant(caixa->ValueChecked));
}

// Reopened on each call, since the tax rows can have been rewritten since the last total was
// worked out.
double TF_NotaEntradaDetalhe::ImpostosCalculados() {
  Q_OutrosImpostos->Close();
  Q_OutrosImpostos->ParamByName("sequencial_nota_entrada")
      .SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
  Q_OutrosImpostos->Open();
  return NumeroCampo(Q_OutrosImpostos, "VALOR");
}

// Switches between numbering by the system and by the clerk. Ticked, or where numbering is free,
// the three fields are emptied and opened; unticked under locked numbering, they are filled and
// closed.
void TF_NotaEntradaDetalhe::DBCheckBox5Click(TObject*) {
  // FormShow opens the parameters, so a click event raised before that point is ignored.
  if (!Q_Parametros->Active()) return;
  if (NumeracaoTravada() && !DBCheckBox5->Checked()) {
    for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit25}) e->SetEnabled(false);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // The number comes from the same source as a new note's, with the species and series the
    // company's parameters set for raw material.
    Define("NOTA_ENTRADA", Variant(F_NotaEntrada->ProximoNumeroNF()));
    Define("ESPECIE", Q_Parametros->FieldByName("ESPECIE_MATERIA_PRIMA")->AsVariant());
    Define("SERIE", Q_Parametros->FieldByName("SERIE_MATERIA_PRIMA")->AsVariant());
    return;
  }
  for (const char* c : {"NOTA_ENTRADA", "ESPECIE", "SERIE"}) Define(c, Variant());
  for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit25}) e->SetEnabled(true);
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
}

// Tells whether the totals may still be recomputed. A service note's may; with RadioButton2 they
// may until the settlement is closed; with neither button checked they are left alone.
bool TF_NotaEntradaDetalhe::Acompanha() const {
  if (F_NotaEntrada->RadioButton1->Checked()) return true;
  if (!F_NotaEntrada->RadioButton2->Checked()) return false;
  return Q_Consulta_Acerto->IsEmpty() || NumeroCampo(Q_Consulta_Acerto, "ENCERRADO") == 0;
}

// Returns 0 when the INAC integration is off or the other-taxes query is closed or empty.
// Otherwise it reads the total from the query's current row.
double TF_NotaEntradaDetalhe::OutrosImpostos() {
  if (ValorOuZero(ValorConfiguracao("integracao_INAC")) == 0 || !Q_Outra_Tributacao->Active() ||
      Q_Outra_Tributacao->IsEmpty())
    return 0;
  return NumeroCampo(Q_Outra_Tributacao, "TOTAL_IMPOSTOS");
}

// Rewrites the note's totals from its stored items, settlements and taxes, so items must be saved
// before it is called. Define ignores equal values, so a recalculation that changes nothing does
// not put the note into edit.
void TF_NotaEntradaDetalhe::CalculaValores() {
  if (!Acompanha()) return;
  const Variant chave = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
  double produtos = 0, bruto = 0, peso = 0, despesas = 0;
  if (F_NotaEntrada->RadioButton1->Checked()) {
    auto q = AbreQuery(kSqlItensServico, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    // Products and gross start equal; for cattle notes the settlements can set them apart further
    // down.
    produtos = bruto = NumeroCampo(q.get(), "VALOR_TOTAL");
    peso = NumeroCampo(q.get(), "PESO");
  } else {
    auto q = AbreQuery(kSqlItensEspecie, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    produtos = bruto = NumeroCampo(q.get(), "VALOR_TOTAL");
    auto a = AbreQuery(kSqlAcertosDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    // Once there are settlements, the gross comes from them and their ICMS becomes the extra
    // expenses; the products still come from the species rows.
    if (NumeroCampo(a.get(), "QUANTIDADE") > 0) {
      bruto = NumeroCampo(a.get(), "VALOR_BRUTO");
      despesas = NumeroCampo(a.get(), "ICMS_ORIGEM");
    }
  }
  const double calculados = ImpostosCalculados();
  const double outros = OutrosImpostos();
  // Items of 10000.00, a settlement of 10500.00 gross with 300.00 ICMS, calculated taxes of 200.00
  // and others of 50.00 give expenses 300.00, products 9800.00 and a total of 10450.00.
  if (ValorOuZero(ValorConfiguracao("VALOR_LIQUIDO_TOTAL_NOTA")) != 1) {
    Define("DESPESAS_ACESSORIAS", Variant(despesas));
    Define("TOTAL_PRODUTOS", Variant(produtos - calculados));
    // With the setting on, the typed parts count: products 1000.00, discount 50.00, freight 30.00,
    // expenses 20.00, IPI 10.00, calculated taxes 40.00 and others 15.00 give 955.00. When the
    // items add up to 0, products and total are left as typed.
    Define("VALOR_TOTAL", Variant(bruto - outros));
  } else if (produtos > 0) {
    Define("TOTAL_PRODUTOS", Variant(produtos));
    Define("VALOR_TOTAL",
           Variant(produtos - Valor("DESCONTOS") + Valor("FRETE") + Valor("DESPESAS_ACESSORIAS") +
                   Valor("VALOR_IPI") - calculados - outros));
  }
  Define("PESO_BRUTO", Variant(peso));
  Define("PESO_LIQUIDO", Variant(peso));
}

// The clerk's side of the same formula: it starts from the products typed on the note, not from
// the items, and works just under the net-total setting. A change to the formula must be made in
// CalculaValores too.
void TF_NotaEntradaDetalhe::Valor_Total() {
  if (!Acompanha() || ValorOuZero(ValorConfiguracao("VALOR_LIQUIDO_TOTAL_NOTA")) != 1) return;
  const double calculados = ImpostosCalculados();
  const double produtos = Valor("TOTAL_PRODUTOS");
  // Zero products force a zero total, so freight or expenses alone do not make a note value, nor
  // taxes a negative one.
  Define("VALOR_TOTAL",
         Variant(produtos == 0 ? 0.0
                               : produtos - Valor("DESCONTOS") + Valor("FRETE") +
                                     Valor("DESPESAS_ACESSORIAS") + Valor("VALOR_IPI") -
                                     calculados - OutrosImpostos()));
}

// The parameter named NOTA_ENTRADA receives the note's sequential key, not the number printed on
// it. Called from OnCommit, so an error in the package surfaces during the save.
void TF_NotaEntradaDetalhe::GerarTributacao(int automatica) {
  TQuery* nota = Nota();
  ExecutaSQL(automatica == 1 ? kSqlGeraTributacaoAutomatica : kSqlGeraTributacaoServico,
             {{"NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()},
              {"CODIGO_EMPRESA", nota->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
}

void TF_NotaEntradaDetalhe::B_GravaClick(TObject*) {
  // Moving the cursor makes the field being typed in give up its text and run its exit handler
  // before the save.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // Runs the exit checks again ahead of the save; an exception in them or in the save itself means
  // Close is not reached and the form stays open.
  ExecutaOnExit();
  GravaTransacao();
  Close();
}

// The base class starts the new note; the two date fields are enabled afterwards, so that whatever
// state the previous note left them in does not carry over.
void TF_NotaEntradaDetalhe::B_NovoClick(TObject* Sender) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TCF_NotaEntradaDetalhe::B_NovoClick(Sender);
  RuzaviDBDateTimeEdit1->SetEnabled(true);
  RuzaviDBDateTimeEdit3->SetEnabled(true);
}

}  // namespace vorta
