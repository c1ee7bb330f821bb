/*
 * Prints outgoing notes on a form whose positions and widths come from f_, using the printer, the
 * queries and the running note number of the TF_Nota_Faturada dialog. Executa passes one sequence
 * of steps to ExecutaPorNota, which runs it for each selected note inside a transaction. The steps
 * share linha_, the current line, and corpo_, the count of body lines, so each one continues where
 * the one before it stopped. The note dataset moves on in FechaTrabalhoNota, and that is what ends
 * the loop. The other methods are building blocks for forms that need a different sequence.
 */
#include "layouts/notas_saida/ImpressaoNotaSaida.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "invoicing/RotinasTextoFixo.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/NumeracaoNota.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Both pieces are appended to the dialog's own statement, which must therefore already have a
// WHERE clause and no ORDER BY.
const char* const kNotasEntregues =
    " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = "
    "0)";
const char* const kOrdemNotas = " ORDER BY NOTA_SAIDA.NOTA_SAIDA";

// The selected notes the list kept under key 0 (those of the meat-packing
// branches), by the number the clerk sees on the list.
const char* const kNotasChaveZero = R"sql(
SELECT /*PRG#7889*/ NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
 ORDER BY NOTA_SAIDA
)sql";

const char* const kSomenteOutrosRamos =
    "este formulário imprime somente notas, não canceladas nem denegadas, de empresas fora dos "
    "ramos de atividade FRIG e SOAP.";

// The freight type the note client's town is priced under for the note's
// company: a CIF price lets the freight box show the note's freight. The
// note's freight ICMS rate comes with it.
const char* const kTipoFreteCidade = R"sql(
SELECT /*PRG#7889*/ PF.TIPO_FRETE, NVL(NS.ALIQUOTA_FRETE, 0) ALIQUOTA_ICMS
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL, VORTA_PEC.PRECO_FRETE PF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND PF.CIDADE_DESTINO = CL.CIDADE
   AND PF.UF_DESTINO = CL.UF
   AND PF.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
   AND PF.TIPO_FRETE = :TIPO_FRETE
)sql";

const char* const kClausulaCif =
    "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
const char* const kMascaraValor = "###,###,##0.00";
const char* const kCabecalhoResumo = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota";

// Counted in letters: a cut by bytes splits an accented letter and prints
// fewer letters than the form gives the field.
std::string Inicio(const std::string& texto, size_t tamanho) {
  return Copy(texto, 1, static_cast<int>(tamanho));
}

}  // namespace

TImpressaoNotaSaida::TImpressaoNotaSaida(TF_Nota_Faturada** Form,
                                         const TFormularioNotaSaida& formulario)
    : f_(formulario), form_(Form) {}

// The qualifier picks the free function. Without it the name would find this method and call
// itself without end.
std::string TImpressaoNotaSaida::RetRec(const std::string& Rec, int QUANT) {
  return vorta::RetRec(Rec, QUANT);
}

TRDprint& TImpressaoNotaSaida::Impressora() const { return *Form().RDprint; }
TQuery& TImpressaoNotaSaida::Nota() const { return *Form().Q_Imprime_Nota; }
std::string TImpressaoNotaSaida::Texto(const char* campo) const {
  return Nota().FieldByName(campo)->AsString();
}
double TImpressaoNotaSaida::Numero(const char* campo) const {
  return Nota().FieldByName(campo)->AsFloat();
}

void TImpressaoNotaSaida::Imp(const TPosicao& p, const std::string& texto) {
  Impressora().Imp(p.linha, p.coluna, texto);
}

// The number is settled first, because the printed number, the titles and the mark all read
// numero_nota_inicial. VerificaSuframa precedes the items, which use its answer, and the limit is
// checked only when items, observations and the CIF clause have all been counted. AvancaNumeroNota
// follows the mark, since it depends on whether the note was marked.
void TImpressaoNotaSaida::Executa() {
  ExecutaPorNota([this] {
    AbreTrabalhoNota();
    ProximoNumeroNota();
    ImprimeNumeroNota();
    ImprimeCabecalhoPadrao();
    VerificaSuframa();
    RenumeraTitulos();
    ImprimeFaturas();
    ImprimeItens();
    ImprimeObservacoes();
    ImprimeClausulaCif();
    VerificaLimiteItens();
    ImprimeCalculoImposto();
    ImprimeTransportador();
    ImprimeDadosAdicionais();
    MarcaNotaImpressa();
    AvancaNumeroNota();
    FechaTrabalhoNota();
  });
}

// Hands the listed keys to run and afterwards names the notes kept under key 0, which run did not
// receive. With no listed key it throws before run, so nothing is printed. When run throws, the
// warning does not appear.
void TImpressaoNotaSaida::ExecutaOutrosRamos(
    const std::function<void(const std::string& lista)>& run) {
  const std::string lista = ListaDeNotas(Form().clausula_in);
  if (lista.empty())
    throw Exception(std::string("Nenhuma nota foi impressa: ") + kSomenteOutrosRamos);
  // Read before the run, whose statements may put keys of their own under key 0.
  std::vector<std::string> deFora;
  {
    Owned<TQuery> q = NovaQuery(kNotasChaveZero);
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
      deFora.push_back(q->FieldByName("NOTA_SAIDA")->AsString());
  }
  run(lista);
  if (deFora.empty()) return;
  // Numbers are joined for the message: 12 and 15 become "12, 15", and the wording changes for a
  // single note.
  std::string numeros;
  for (const std::string& n : deFora) numeros += (numeros.empty() ? "" : ", ") + n;
  MessageDlg((deFora.size() == 1 ? "A nota " + numeros + " não foi impressa: "
                                 : "As notas " + numeros + " não foram impressas: ") +
                 kSomenteOutrosRamos,
             mtWarning, {mbOK});
}

// The callback has to advance the note dataset itself, as FechaTrabalhoNota does, otherwise the
// loop would print the same note again and again.
void TImpressaoNotaSaida::ExecutaPorNota(const std::function<void()>& nota) {
  ConfiguraPagina();
  SelecionaNotas();
  while (!Nota().Eof()) {
    // A job per note, and the note's number, titles and mark in one
    // transaction with it: a failing note is neither printed nor marked and
    // its titles keep their numbers; the notes before it went out marked.
    try {
      NaTransacao(*DataModule_Library->Database1, nota);
    } catch (...) {
      // The failure may come before the job was opened or after AbreTrabalhoNota already discarded
      // it, so the state is asked first. The rethrow stops the remaining notes.
      if (Impressora().Aberto()) Impressora().Descartar();
      throw;
    }
  }
  Nota().Close();
}

namespace {

// A program tag followed by the blank that parts it from what follows.
std::string TagSaida(const std::string& tag) { return tag.empty() ? "" : tag + " "; }

}  // namespace

// Chooses the port by the kind of note: NS with category 99 reads type 4, NA with category 150
// reads type 5, and any other pair reads type 3. A type without a row warns and aborts, so the
// caller's later steps do not run.
void TImpressaoNotaSaida::DefinePortaImpressora(const std::string& tag) {
  const std::string especie = Texto("ESPECIE"), categoria = Texto("CATEGORIA_PEDIDO_NOTA");
  const double tipo = especie == "NS" && categoria == "99"    ? 4
                      : especie == "NA" && categoria == "150" ? 5
                                                              : 3;
  Owned<TQuery> porta = NovaQuery(std::vector<std::string>{
      " SELECT " + TagSaida(tag) + "porta_impressora FROM VORTA_VEN.TIPO_FATURAMENTO ",
      "  WHERE id_tipo_faturamento = :tipo_faturamento "});
  porta->ParamByName("tipo_faturamento").SetAsFloat(tipo);
  porta->Open();
  if (porta->IsEmpty()) {
    MessageDlg("Não há cadastro de porta para impressão para o tipo de faturamento.", mtWarning,
               {mbOK});
    Abort();
  }
  Impressora().PortaComunicacao = porta->FieldByName("porta_impressora")->AsString();
}

// A company without a parameter row gets the default TSerieEmpresa. With a row, cadastrada is
// false when the series is null, so a caller can tell a missing series from a registered one
// without looking at the text.
TImpressaoNotaSaida::TSerieEmpresa TImpressaoNotaSaida::SerieDaEmpresa(const std::string& tag) {
  Owned<TQuery> q = NovaQuery(std::vector<std::string>{
      "select " + TagSaida(tag) + "controla_numeracao_nota, serie from vorta_ven.parametros ",
      " where codigo_empresa = :empresa "});
  q->ParamByName("empresa").SetAsFloat(Numero("CODIGO_EMPRESA"));
  q->Open();
  TSerieEmpresa s;
  if (q->IsEmpty()) return s;
  s.cadastrada = !q->FieldByName("serie")->IsNull();
  s.controlaNumeracao = q->FieldByName("controla_numeracao_nota")->AsFloat() != 0;
  s.serie = q->FieldByName("serie")->AsString();
  return s;
}

// Both updates travel in one PL/SQL block: the note receives its series and the status I, which
// MarcaNotaImpressa later reads as already printed, and the order receives the database server's
// date. The note's number is not touched here.
void TImpressaoNotaSaida::MarcaImpressaComSerie(const std::string& tag, const std::string& serie) {
  Owned<TQuery> q = NovaQuery(std::vector<std::string>{
      " BEGIN ", " UPDATE " + TagSaida(tag) + "VORTA_MAT.NOTA_SAIDA ", "    SET SITUACAO = 'I', ",
      "        SERIE    = :serie  ", "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ",
      " UPDATE " + TagSaida(tag) + "VORTA_VEN.PEDIDO ", "    SET DATA_IMPRESSAO_NOTA = SYSDATE ",
      "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; ", " END; "});
  q->ParamByName("serie").SetAsString(serie);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(Numero("SEQUENCIAL_NOTA_SAIDA"));
  q->ParamByName("sequencial_pedido").SetAsFloat(Numero("SEQUENCIAL_PEDIDO"));
  q->ExecSQL();
}

// Returns an empty text both when the note is not found and when the function gives null.
std::string TImpressaoNotaSaida::NumeroContrato(const std::string& tag) {
  Owned<TQuery> q = NovaQuery(std::vector<std::string>{
      "SELECT " + TagSaida(tag) +
          "VORTA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO ",
      "  FROM VORTA_MAT.NOTA_SAIDA N", " WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida"});
  q->ParamByName("seq_nota_saida").SetAsFloat(Numero("SEQUENCIAL_NOTA_SAIDA"));
  q->Open();
  return q->IsEmpty() ? "" : q->FieldByName("NUMERO_CONTRATO")->AsString();
}

// Carriage returns are removed in the statement itself, so ImprimeLinhasTexto would treat this
// text as a single line. No order gives an empty text.
std::string TImpressaoNotaSaida::ObservacaoPedido(const std::string& tag) {
  Owned<TQuery> q = NovaQuery(std::vector<std::string>{
      " select " + TagSaida(tag) +
          "REPLACE(observacao_nota,CHR(13),'') observacao from vorta_ven.pedido ",
      "  where sequencial_pedido = :sequencial "});
  q->ParamByName("sequencial").SetAsFloat(Numero("SEQUENCIAL_PEDIDO"));
  q->Open();
  return q->IsEmpty() ? "" : q->FieldByName("observacao")->AsString();
}

// Called once before the loop, so every note's job is opened with the same page size and font.
void TImpressaoNotaSaida::ConfiguraPagina() {
  TRDprint& rd = Impressora();
  rd.TamanhoQteLinhas = f_.linhas;
  rd.TamanhoQteColunas = f_.colunas;
  rd.TamanhoQteLPP = f_.lpp;
  rd.FonteTamanhoPadrao = f_.fonte;
  rd.UsaGerenciadorImpr = f_.spooler;
}

// ListaDeNotas checks the whole text before the first insert, so a bad key throws with key 0
// unchanged. An empty text inserts nothing and leaves just what the list had put there.
void TImpressaoNotaSaida::SelecionaNotas() {
  // Outside the meat-packing branches the list hands its notes as a text of
  // keys instead of under key 0: they join key 0, where the statement reads
  // them.
  for (const std::string& chave : SeparaTexto(ListaDeNotas(Form().clausula_in), ","))
    if (!chave.empty()) InsereClausulaIn(0, Variant(StrToFloat(chave)));
  AbreNotasChaveZero();
}

// The statement is rebuilt from the dialog's text each time, so the two added clauses do not pile
// up over repeated prints.
void TImpressaoNotaSaida::AbreNotasChaveZero() {
  TQuery& q = Nota();
  q.Close();
  q.SQL.Clear();
  q.SQL.SetText(Form().sql_impressao);
  q.SQL.Add(kNotasEntregues);
  q.SQL.Add(kOrdemNotas);
  q.Open();
  q.First();
}

void TImpressaoNotaSaida::AbreTrabalhoNota() {
  TRDprint& rd = Impressora();
  rd.Abrir();
  // A cancelled set-up ends the print before the note is numbered or marked.
  if (!rd.Setup()) {
    rd.Descartar();
    Abort();
  }
  // A previewed note is neither numbered nor marked, so it cannot be sent
  // to the printer from the preview either.
  rd.OpcoesPreview.BotaoImprimir =
      rd.OpcoesPreview.Preview ? TPreviewButton::Inativo : TPreviewButton::Ativo;
}

// With controla_formulario at 0 the number is obtained anew for every note. Otherwise the dialog's
// number is used as it stands, and AvancaNumeroNota moves it on.
void TImpressaoNotaSaida::ProximoNumeroNota() {
  if (Form().controla_formulario != 0) return;
  Form().numero_nota_inicial = ProximaNotaTravada(Nota().FieldByName("CODIGO_EMPRESA")->Value(),
                                                  f_.tagNumeracao, f_.tagNumeracao);
}

void TImpressaoNotaSaida::ImprimeNumeroNota() {
  if (f_.serie.linha > 0) Imp(f_.serie, "XX");
  Impressora().ImpF(f_.numero.linha, f_.numero.coluna,
                    FormatFloat("000000", Form().numero_nota_inicial), {expandido});
}

// Gives 44555666000199 as 44.555.666/0001-99 and 12345678901 as 123.456.789-01. The mask's own
// signs are printed whatever the length, so an empty CNPJ comes out as "../-".
std::string PontuaDocumento(const std::string& documento, bool juridica) {
  // Registers keep a CNPJ or CPF with or without its punctuation: the mask
  // counts digits alone.
  const std::string d = SomenteNumeros(documento);
  // substr throws when it starts past the end, so a short document yields empty parts instead.
  auto parte = [&](size_t de, size_t n) { return de < d.size() ? d.substr(de, n) : ""; };
  if (juridica)
    return parte(0, 2) + "." + parte(2, 3) + "." + parte(5, 3) + "/" + parte(8, 4) + "-" +
           parte(12, 2);
  return parte(0, 3) + "." + parte(3, 3) + "." + parte(6, 3) + "-" + parte(9, 2);
}

// Gives 79800000 as 79800-000. An empty code still prints the hyphen.
std::string PontuaCEP(const std::string& cep) {
  const std::string d = SomenteNumeros(cep);
  auto parte = [&](size_t de, size_t n) { return de < d.size() ? d.substr(de, n) : ""; };
  return parte(0, 5) + "-" + parte(5, 3);
}

// Type E prints a mask of zeros whatever the register holds, J is punctuated as a CNPJ and every
// other type as a CPF.
std::string TImpressaoNotaSaida::FormataDocumentoCliente() const {
  const std::string tipo = Texto("TIPO_PESSOA");
  if (tipo == "E") return "00.000.000/0000-00";
  return PontuaDocumento(Texto("CGC_CLIENTE"), tipo == "J");
}

std::string TImpressaoNotaSaida::DocumentoTransportadora() const {
  return DocumentoTransportadoraNotaAvulsa(Texto("CGC_TRANSPORTADORA"), Texto("TIPO_PESSOA_TRANSP"));
}

// A point goes after the first digit of the operation code, so 5102 prints as 5.102. An empty code
// is tested first and stays empty, without a stray point.
void TImpressaoNotaSaida::ImprimeCabecalhoPadrao() {
  auto lugar = [](const TPosicao& p) { return LugarCampo{p.linha, p.coluna}; };
  const std::string cfop = Trim(Texto("CODIGO_NATUREZA_OPERACAO"));
  const std::vector<CampoLinha> campos{
       {lugar(f_.cfop), cfop.empty() ? "" : cfop.substr(0, 1) + "." + cfop.substr(1, 15)},
       {lugar(f_.cliente), Texto("NOME_CLIENTE")},
       {lugar(f_.documento), FormataDocumentoCliente()},
       {lugar(f_.emissao), Texto("DATA_EMISSAO")},
       {lugar(f_.endereco), Texto("ENDERECO_CLIENTE")},
       {lugar(f_.bairro), Texto("BAIRRO_CLIENTE")},
       {lugar(f_.cep), Texto("CEP_CLIENTE")},
       {lugar(f_.saida), Texto("DATA_SAIDA")},
       {lugar(f_.cidade), Texto("CIDADE_CLIENTE")},
       {lugar(f_.fone), Texto("FONE_CLIENTE")},
       {lugar(f_.uf), Texto("UF_CLIENTE")},
       {lugar(f_.inscricao),
        Texto("TIPO_PESSOA") == "E" ? "ISENTO" : Texto("INSCRICAO_ESTADUAL_CLIENTE")}};
  // The nature's first 40 letters in condensed letters are wider than the
  // room a form laid out in narrow columns leaves before the CFOP: it is
  // cut to as many of its own letters as end a blank before it.
  std::vector<LugarCampo> outros{lugar(f_.serie), lugar(f_.numero)};
  // The nature needs the places of all the other fields to know where it has to end, so the list
  // is completed before it is printed.
  for (const CampoLinha& c : campos) outros.push_back(c.Lugar);
  ImpCamposLinha(
      Impressora(),
      {{lugar(f_.natureza), Inicio(Texto("DESCRICAO_NATUREZA_OPERACAO"), 40), f_.estiloNatureza}},
      outros, CorteEstilo::NoPasso);
  // The series, the number and the nature are already on the page. Their places are passed so that
  // these fields are laid out around them.
  ImpCamposLinha(Impressora(), campos,
                 {lugar(f_.serie), lugar(f_.numero), lugar(f_.natureza)});
}

// The benefit counts only when the check is switched on, the client has a registration and the
// note was issued no later than its expiry. ImprimeProduto then leaves the ICMS rate off each
// item.
void TImpressaoNotaSaida::VerificaSuframa() {
  TQuery& q = Nota();
  suframa_ = q.FieldByName("VALIDA_SUFRAMA")->AsFloat() != 0 &&
             !q.FieldByName("SUFRAMA")->IsNull() &&
             q.FieldByName("DATA_EMISSAO")->AsDateTime() <=
                 q.FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime();
}

// Runs before ImprimeFaturas, which reads the titles back from the database. Both are in the
// note's transaction, so a later failure undoes the new numbers.
void TImpressaoNotaSaida::RenumeraTitulos() {
  TQuery* q = Form().Q_Atualiza_Titulo;
  q->Close();
  q->ParamByName("nota").SetAsFloat(Form().numero_nota_inicial);
  q->ParamByName("sequencial_pedido").SetValue(Nota().FieldByName("SEQUENCIAL_PEDIDO")->Value());
  q->ParamByName("sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->ExecSQL();
}

// A form with slots prints each title as three right-aligned lines in its own column and stops
// when the columns run out. Any other form prints the titles as running text that wraps at
// limiteFaturas.
void TImpressaoNotaSaida::ImprimeFaturas() {
  TQuery* q = Form().Q_Fatura;
  q->Close();
  q->ParamByName("Sequencial_Nota_Saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  if (f_.faturasEmSlots) {
    size_t n = 0;
    for (q->First(); !q->Eof() && n < f_.colunasSlots.size(); q->Next(), ++n) {
      const int coluna = f_.colunasSlots[n];
      auto slot = [&](int linha, const std::string& texto) {
        Impressora().Imp(linha, coluna, AlinhaDireita(texto, f_.larguraSlot));
      };
      slot(f_.linhaSlotNumero, q->FieldByName("numero_titulo")->AsString());
      slot(f_.linhaSlotData, q->FieldByName("data_vencimento")->AsString());
      slot(f_.linhaSlotValor, FormatFloat(kMascaraValor, q->FieldByName("valor")->AsFloat()));
    }
    q->Close();
    return;
  }
  int linha = f_.faturas.linha;
  int coluna = 1;
  for (q->First(); !q->Eof(); q->Next()) {
    const std::string texto = q->FieldByName("numero_titulo")->AsString() + "  " +
                              q->FieldByName("data_vencimento")->AsString() + "  " +
                              FormatFloat(kMascaraValor, q->FieldByName("valor")->AsFloat());
    // With a limit of 100 and texts of 30 characters, the first starts in column 1 and the second
    // in 41. The third would start in 81 and reach 111, so it goes to column 1 of the next line.
    if (static_cast<int>(texto.size()) + coluna > f_.limiteFaturas) {
      ++linha;
      coluna = 1;
    }
    Impressora().Imp(linha, coluna, texto);
    coluna += static_cast<int>(texto.size()) + 10;
  }
  q->Close();
}

// Prints one product on linha_ and does not move it, because ImprimeItens advances the line before
// each row.
void TImpressaoNotaSaida::ImprimeProduto(TQuery& item) {
  TRDprint& rd = Impressora();
  auto valor = [&](const char* campo) { return item.FieldByName(campo)->AsFloat(); };
  auto texto = [&](const char* campo) { return item.FieldByName(campo)->AsString(); };
  // The mask is built with as many digit places as the form gives the code, so a width of 5
  // formats with "#####".
  rd.Imp(linha_, f_.colCodigo,
         RetRec(FormatFloat(std::string(f_.larguraCodigo, '#'), valor("CODIGO_PRODUTO")),
                f_.larguraCodigo));
  rd.Imp(linha_, f_.colDescricao, Inicio(texto("DESCRICAO"), f_.larguraDescricao));
  // Column 0 means that the form has no such field, here and for the classification. A zero
  // quantity is left blank too.
  if (f_.colQuantidade > 0 && valor("QUANTIDADE") != 0)
    rd.Imp(linha_, f_.colQuantidade, RetRec(FormatFloat("00#.###", valor("QUANTIDADE")), 7));
  if (f_.colClassificacao > 0)
    rd.Imp(linha_, f_.colClassificacao, Inicio(texto("CODIGO_CLASSIFICACAO"), 5));
  rd.Imp(linha_, f_.colSituacao, texto("CODIGO_SITUACAO_TRIBUTARIA"));
  rd.Imp(linha_, f_.colUnidade, Inicio(texto("CODIGO_UNIDADE_MEDIDA"), 3));
  rd.Imp(linha_, f_.colPeso, RetRec(FormatFloat("#####.00", valor("PESO_LIQUIDO")), 7));
  rd.Imp(linha_, f_.colUnitario, RetRec(FormatFloat(kMascaraValor, valor("VALOR_UNITARIO")), 10));
  rd.Imp(linha_, f_.colTotal, RetRec(FormatFloat(kMascaraValor, valor("TOTAL_ITEM")), 10));
  if (!suframa_) rd.Imp(linha_, f_.colIcms, FormatFloat("#0.0", valor("ALIQUOTA_ICMS")));
}

// Loads the item statement into Q_Item_Nota, setting the text before the parameter because the
// parameters come from it. The query stays open on purpose: FreteDaCidade and ImprimePautaFiscal
// read it after the items are printed.
TQuery& TImpressaoNotaSaida::AbreItens() {
  TQuery* q = Form().Q_Item_Nota;
  q->Close();
  q->SQL.Clear();
  q->SQL.SetText(Form().Q_Item_Nota_Frig->SQL.Text());
  q->ParamByName("sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  return *q;
}

// The inner join means that a shipment without a driver, or with one missing from the employees,
// gives an empty name.
std::string TImpressaoNotaSaida::NomeMotorista(const std::string& tag) {
  Owned<TQuery> q = NovaQuery(std::vector<std::string>{
      " SELECT " + tag + " R.SEQUENCIAL_ROMANEIO, ",
      "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA ", "   FROM VORTA_VEN.ROMANEIO R, ",
      "        VORTA_RH.FUNCIONARIO F", "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ",
      "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO "});
  q->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(Nota().FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  q->Open();
  return q->IsEmpty() ? "" : q->FieldByName("NOME_MOTORISTA")->AsString();
}

// A row is a product, a plain description or a body observation, told apart by a null product code
// and an empty observation. The line moves before each row, so the first prints on linhaItens + 1,
// and once more at the end, leaving linha_ on the next free line.
void TImpressaoNotaSaida::ImprimeItens() {
  TQuery* q = &AbreItens();
  linha_ = f_.linhaItens;
  corpo_ = 0;
  for (q->First(); !q->Eof(); q->Next()) {
    ++linha_;
    ++corpo_;
    if (!q->FieldByName("CODIGO_PRODUTO")->IsNull()) {
      ImprimeProduto(*q);
      continue;
    }
    const std::string observacao = q->FieldByName("OBSERVACAO_CORPO")->AsString();
    if (observacao.empty()) {
      const std::string descricao = q->FieldByName("DESCRICAO")->AsString();
      // Some forms treat a description of a single point as blank. The row still takes its line,
      // and its total is still printed.
      if (!f_.omiteDescricaoPonto || descricao != ".")
        Impressora().Imp(linha_, f_.colDescricao, Inicio(descricao, f_.larguraTextoDescricao));
      const double total = q->FieldByName("TOTAL_ITEM")->AsFloat();
      if (total > 0)
        Impressora().Imp(linha_, f_.colTextoTotal, RetRec(FormatFloat(kMascaraValor, total), 10));
    } else {
      // A text of several lines moves linha_ and corpo_ itself, so the discount below goes on the
      // line where the text left linha_.
      ImprimeLinhasTexto(observacao, linha_);
      const double desconto = q->FieldByName("DESCONTO_SUFRAMA")->AsFloat();
      if (desconto != 0)
        Impressora().Imp(linha_, f_.colTextoTotal,
                         RetRec(FormatFloat(kMascaraValor, desconto), 10));
    }
  }
  ++linha_;
}

std::vector<std::string> QuebraTexto(const std::string& texto, size_t largura) {
  // Words end at a blank or tab outside quotes; each keeps the separator
  // that came before it.
  std::vector<std::string> palavras(1);
  // Holds the quote that is open, or 0 outside quotes. Only the same sign closes it, and an
  // unclosed quote keeps the rest of the text as one word.
  char aspas = 0;
  for (char c : texto) {
    if (aspas == 0 && (c == ' ' || c == '\t')) {
      palavras.emplace_back(1, c);
      continue;
    }
    if (aspas != 0 && c == aspas)
      aspas = 0;
    else if (aspas == 0 && (c == '\'' || c == '"'))
      aspas = c;
    palavras.back() += c;
  }
  std::vector<std::string> linhas;
  std::string linha;
  // With a width of 12, "CARNE BOVINA SALGADA" gives "CARNE BOVINA" and "SALGADA". A word wider
  // than the line is not split but takes a line of its own, and an empty text gives no lines.
  for (std::string& p : palavras) {
    if (!linha.empty() && linha.size() + p.size() > largura) {
      linhas.push_back(linha);
      // The separator a word carries is dropped when the word starts a new line, so that the line
      // is not indented by it.
      linha = p.substr(p.empty() || (p[0] != ' ' && p[0] != '\t') ? 0 : 1);
    } else {
      linha += p;
    }
  }
  if (!linha.empty()) linhas.push_back(linha);
  return linhas;
}

void ImprimeLinhasTexto(TRDprint& rd, int coluna, const std::string& texto, int& linha,
                        int& corpo) {
  if (texto.find('\r') == std::string::npos) {
    rd.Imp(linha, coluna, TiraCaracteresEspeciais(texto));
    return;
  }
  std::string resto = SubstituiTexto(TiraCaracteresEspeciais(texto), "\n", "");
  while (!resto.empty()) {
    const size_t p = resto.find('\r');
    if (p == std::string::npos) {
      rd.Imp(linha, coluna, resto);
      break;
    }
    rd.Imp(linha, coluna, resto.substr(0, p));
    resto = resto.substr(p + 1);
    ++linha;
    ++corpo;
  }
}

void TImpressaoNotaSaida::ImprimeLinhasTexto(const std::string& texto, int& linha) {
  vorta::ImprimeLinhasTexto(Impressora(), f_.colLinhas, texto, linha, corpo_);
}

// Prints up to three slices, counted in letters, and drops what is left. With a width of 60, a
// text of 130 letters is cut at letters 1, 61 and 121. Unlike ImprimeLinhasTexto it leaves linha
// after the last slice, and an empty text takes no line.
void TImpressaoNotaSaida::ImprimeTextoFatiado(const std::string& texto, int& linha) {
  const std::string uma = TextoEmUmaLinha(texto);
  const size_t w = static_cast<size_t>(f_.larguraFatia);
  for (size_t fatia = 0; fatia < 3 && fatia * w < static_cast<size_t>(Length(uma)); ++fatia) {
    Impressora().Imp(linha, f_.colFatia,
                     Copy(uma, static_cast<int>(fatia * w) + 1, static_cast<int>(w)));
    ++linha;
    ++corpo_;
  }
}

// The shorter statement is used only for a load for which one of the two check queries reports a
// quantity above zero. The caller must have opened those queries: a closed, empty or absent one
// counts as zero.
TQuery& TImpressaoNotaSaida::AbreObservacoes(bool daCarga) {
  TF_Nota_Faturada& form = Form();
  auto quantidade = [](TQuery* q) {
    return q && q->Active() && !q->IsEmpty() ? q->FieldByName("quantidade")->AsFloat() : 0.0;
  };
  TQuery* q = form.Q_Observacao;
  q->Close();
  q->SQL.Clear();
  const bool curta = daCarga && (quantidade(form.Q_VerificaVazodazo) > 0 ||
                                 quantidade(form.Q_VerificaDistribuicao) > 0);
  q->SQL.SetText((curta ? form.Q_ObservacaoVazodazo : form.Q_Observacao_DozuriZ)->SQL.Text());
  q->ParamByName("sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  return *q;
}

// Starts on the line ImprimeItens left free and adds its slices to corpo_, so observations use up
// the same limit as items.
void TImpressaoNotaSaida::ImprimeObservacoes() {
  TQuery& q = AbreObservacoes();
  for (q.First(); !q.Eof(); q.Next())
    ImprimeTextoFatiado(q.FieldByName("OBSERVACAO")->AsString(), linha_);
}

void TImpressaoNotaSaida::ImprimeClausulaCif() {
  if (!f_.clausulaCif) return;
  // A body shorter than limiarEspaco leaves a blank line before the clause. That blank is not
  // added to corpo_, while the clause itself is.
  if (corpo_ < f_.limiarEspaco) ++linha_;
  const double frete = Numero("FRETE");
  if (frete > 0) {
    ++corpo_;
    Impressora().Imp(linha_, f_.colClausula, kClausulaCif + FormatFloat("#,###,##0.00", frete));
  }
}

// Runs when the body is already in the job, which is harmless because Abort makes ExecutaPorNota
// discard the job and the transaction undo the number. With a limit of 30, a body of 30 lines
// passes and one of 31 stops.
void TImpressaoNotaSaida::VerificaLimiteItens() {
  if (corpo_ <= f_.limiteCorpo) return;
  MessageDlg("A nota possui mais itens que o permitido!", mtInformation, {mbOK});
  Abort();
}

TImpressaoNotaSaida::TFreteCidade TImpressaoNotaSaida::FreteDaCidade() {
  // The freight type of the row the items ended on: a text row has none.
  TQuery* item = Form().Q_Item_Nota;
  // Depends on ImprimeItens having read Q_Item_Nota to its end, which leaves the query on the last
  // row. An empty query and a text row both give no type, and the default TFreteCidade is
  // returned.
  const std::string tipoItem = item->IsEmpty() || item->FieldByName("CODIGO_PRODUTO")->IsNull()
                                   ? ""
                                   : item->FieldByName("TIPO_FRETE")->AsString();
  TFreteCidade frete;
  if (tipoItem.empty()) return frete;
  auto preco =
      AbreQuery(kTipoFreteCidade,
                {{"sequencial_nota_saida", Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()},
                 {"TIPO_FRETE", Variant(tipoItem)}});
  if (preco->IsEmpty()) return frete;
  frete.tipo = preco->FieldByName("TIPO_FRETE")->AsFloat();
  frete.aliquota = preco->FieldByName("ALIQUOTA_ICMS")->AsFloat();
  return frete;
}

// A limit of 0 switches page breaks off. The total is turned into text before AnulaTotais, so the
// line that closes the page and the one that opens the next show the same figure. corpo_ restarts
// at 2 and not at 0, so the carried lines count toward the new page's limit.
void TImpressaoNotaSaida::VerificaQuebraPagina() {
  if (f_.limitePagina == 0 || corpo_ <= f_.limitePagina) return;
  TRDprint& rd = Impressora();
  const std::string total = FormatFloat("##,###,##0.00", totalPagina_);
  rd.Imp(linha_, f_.colTransporte, "A TRANSPORTAR....           " + total);
  AnulaTotais();
  rd.Novapagina();
  ImprimeCabecalhoNota();
  ++linha_;
  rd.Imp(linha_, f_.colTransporte, "DE TRANSPORTE....           " + total);
  corpo_ = 2;
  ++linha_;
}

void TImpressaoNotaSaida::ImprimeCalculoImposto() {
  TF_Nota_Faturada& form = Form();
  TQuery* parametros = form.Q_Parametros;
  parametros->Close();
  parametros->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  parametros->Open();

  const double tipoFrete = FreteDaCidade().tipo;

  auto valor = [&](const char* campo) { return FormatFloat(kMascaraValor, Numero(campo)); };
  Imp(f_.baseIcms, valor("BASE_ICMS"));
  Imp(f_.valorIcms, valor("IMPOSTO_ICMS"));
  // A form that does not take the substitution values from the note prints zeros in their boxes.
  Imp(f_.baseSubstituicao, f_.substituicaoDaNota ? valor("BASE_ICMS_SUBSTITUICAO") : "0,00");
  Imp(f_.valorSubstituicao, f_.substituicaoDaNota ? valor("IMPOSTO_ICMS_SUBSTITUICAO") : "0,00");
  Imp(f_.totalProdutos, valor("TOTAL_PRODUTOS"));
  // The freight is hidden only when the company's parameters exist, switch it off and the town's
  // freight type is not 1. With the switch at 0 and type 1 the note's freight prints, as it does
  // when there is no parameter row.
  const bool semFrete = !parametros->IsEmpty() &&
                        parametros->FieldByName("imprime_frete_nota")->AsFloat() == 0 &&
                        tipoFrete != 1;
  Imp(f_.frete, semFrete ? "0,00" : valor("FRETE"));
  Imp(f_.seguro, "0,00");
  Imp(f_.despesas, valor("DESPESAS_ACESSORIAS"));
  Imp(f_.ipi, valor("VALOR_TOTAL_IPI"));
  Imp(f_.totalNota, valor("VALOR_TOTAL"));
}

void TImpressaoNotaSaida::ImprimeLinhasTransportadora() {
  auto lugar = [](const TPosicao& p) { return LugarCampo{p.linha, p.coluna}; };
  // A carrier's name or address as long as the register keeps it ends a
  // blank before the next field of its line.
  ImpCamposLinha(Impressora(), {{lugar(f_.transportadora), Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                                {lugar(f_.tipoFrete), Texto("TIPO_FRETE")},
                                {lugar(f_.placa), Texto("PLACA_VEICULO"), f_.estiloPlaca},
                                {lugar(f_.cgcTransportadora), f_.formataDocumentoTransp
                                                                  ? DocumentoTransportadora()
                                                                  : Texto("CGC_TRANSPORTADORA")},
                                {lugar(f_.enderecoTransp), Texto("ENDERECO_TRANSPORTADORA")},
                                {lugar(f_.cidadeTransp), Texto("CIDADE_TRANSPORTADORA")},
                                {lugar(f_.ufTransp), Texto("UF_TRANSPORTADORA")},
                                {lugar(f_.inscricaoTransp), Texto("INSCRICAO_ESTADUAL_TRANSP")}});
}

// A zero number of volumes leaves its box blank, while weights are always printed. Their mask has
// no compulsory digit before the decimals, so half a kilo shows as ",50". A larguraPesos of 0
// prints them without alignment.
void TImpressaoNotaSaida::ImprimeTransportador() {
  ImprimeLinhasTransportadora();
  if (Numero("QUANTIDADE_VOLUMES") != 0) Imp(f_.volumes, Texto("QUANTIDADE_VOLUMES"));
  Imp(f_.especie, Texto("ESPECIE_VOLUMES"));
  Imp(f_.marca, Texto("MARCA"));
  auto peso = [&](const char* campo) {
    const std::string p = FormatFloat("###.00", Numero(campo));
    return f_.larguraPesos > 0 ? AlinhaDireita(p, f_.larguraPesos) : p;
  };
  Imp(f_.pesoBruto, peso("PESO_BRUTO"));
  Imp(f_.pesoLiquido, peso("PESO_LIQUIDO"));
  Imp(f_.pedido, "Pedido No. - " + Texto("NUMERO_PEDIDO"));
}

// Starts again from the heading's line and prints one line per row of the summary below it. The
// heading is printed inside the loop, always at the same place, so a note without rows shows none.
// Column 0 means that the form has the heading preprinted or does without it.
void TImpressaoNotaSaida::ImprimeResumoIcms(const TResumoIcms& r) {
  TQuery* q = Form().Q_Resumo;
  q->Close();
  q->ParamByName("Sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  linha_ = r.cabecalho.linha;
  auto valor = [&](const char* campo) {
    return AlinhaDireita(FormatFloat("#,###,##0.00", q->FieldByName(campo)->AsFloat()), 12);
  };
  for (q->First(); !q->Eof(); q->Next()) {
    ++linha_;
    if (r.cabecalho.coluna > 0) Imp(r.cabecalho, kCabecalhoResumo);
    TRDprint& rd = Impressora();
    // A form whose base column starts within the code's 7 columns would have
    // the base's leading blanks erase the code's last digit: the code then
    // ends where the base begins.
    const int larguraNatureza = std::min(7, r.colBase - r.colNatureza);
    rd.Imp(linha_, r.colNatureza,
           AlinhaDireita(q->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), larguraNatureza));
    rd.Imp(linha_, r.colBase, valor("BASE_CALCULO"));
    rd.Imp(linha_, r.colObservacao,
           AlinhaEsquerda(q->FieldByName("OBSERVACAO")->AsString(), r.larguraObservacao));
    rd.Imp(linha_, r.colIcms, valor("IMPOSTO_DEBITADO"));
    rd.Imp(linha_, r.colAliquota, FormatFloat("##0.00", q->FieldByName("ALIQUOTA")->AsFloat()));
  }
}

// Lists the items whose price in the configured table is above the price on the note, and returns
// how many were printed. Items without a price there, or sold at or above it, are passed over. The
// loop leaves Q_Item_Nota on its last row again.
int TImpressaoNotaSaida::ImprimePautaFiscal(const TPautaFiscal& p) {
  Owned<TQuery> tabela = NovaQuery(std::vector<std::string>{"SELECT " + p.tag + " C.tabela_pauta  ",
                                                            "  FROM vorta.config_vorta C"});
  tabela->Open();
  const Variant pauta =
      tabela->IsEmpty() ? Variant() : tabela->FieldByName("tabela_pauta")->Value();
  linha_ = p.primeira;
  int produtos = 0;
  int colCodigo = p.colCodigo, colPreco = p.colPreco;
  bool titulo = false;
  int listados = 0;
  TQuery* itens = Form().Q_Item_Nota;
  TQuery* preco = Form().Q_VerificaPauta;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    preco->Close();
    preco->ParamByName("Sequencial_Produto")
        .SetValue(itens->FieldByName("SEQUENCIAL_PRODUTO")->Value());
    preco->ParamByName("Sequencial_Tabela_Preco").SetValue(pauta);
    preco->Open();
    if (preco->IsEmpty()) continue;
    const double valor = preco->FieldByName("PRECO")->AsFloat();
    if (valor <= itens->FieldByName("VALOR_UNITARIO")->AsFloat()) continue;
    // Counts every item below the table price, even those that no longer fit, while listados
    // counts only the printed ones.
    ++produtos;
    if (linha_ >= p.ultima || produtos > p.maximo) continue;
    ++listados;
    ++linha_;
    // Each column of prices stands under its own heading; the block's
    // title goes above the first.
    if (linha_ - 1 == p.primeira) {
      if (!titulo) Impressora().Imp(p.primeira - 1, p.colCodigo, "Pauta Fiscal:");
      titulo = true;
      Impressora().Imp(p.primeira, colCodigo, "Produto   Valor Pauta");
    }
    Impressora().Imp(linha_, colCodigo,
                     AlinhaDireita(itens->FieldByName("CODIGO_PRODUTO")->AsString(), 7));
    Impressora().Imp(linha_, colPreco, AlinhaDireita(FormatFloat("#,###,##0.00", valor), 12));
    if (linha_ + 1 > p.quebra) {
      linha_ = p.reinicio;
      colCodigo += p.deslocamento;
      colPreco += p.deslocamento;
    }
  }
  preco->Close();
  return listados;
}

// DISTINCT prints a classification once however many items share it. A limite of 0 means no limit,
// porLinha must not be 0, and colunas needs at least porLinha entries.
void TImpressaoNotaSaida::ImprimeClassificacoesFiscais(const TClassificacoesFiscais& c) {
  Owned<TQuery> q = NovaQuery(std::vector<std::string>{
      " SELECT " + c.tag + " DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, ",
      "        CF.CODIGO_NCM Classificacao_Fiscal ", "   FROM Vorta_Fis.Classificacao_Fiscal CF, ",
      "        VORTA_VEN.PRODUTO P, ", "        VORTA_VEN.ITEM_SAIDA_PRODUTO NS ",
      "  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal ",
      "    AND P.Sequencial_Produto                = NS.Sequencial_Produto ",
      "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "});
  q->ParamByName("SEQ_NOTA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  linha_ = c.base + 1;
  int k = 0;
  for (q->First(); !q->Eof() && (c.limite == 0 || k < c.limite); q->Next(), ++k) {
    // With three to a line, the fifth entry has k = 4 and goes one line down, in the second
    // column.
    Impressora().ImpF(linha_ + k / c.porLinha, c.colunas[k % c.porLinha],
                      q->FieldByName("Codigo_Classificacao")->AsString() + "-" +
                          q->FieldByName("Classificacao_Fiscal")->AsString(),
                      c.estilo);
  }
}

// The flag is cleared for each note, so a reprinted or previewed note does not inherit the mark of
// the one before it and AvancaNumeroNota leaves the number alone.
void TImpressaoNotaSaida::MarcaNotaImpressa() {
  marcada_ = false;
  if (Texto("SITUACAO") == "I" || Impressora().OpcoesPreview.Preview) return;
  MarcaNotaImpressaCategoria();
}

// Writes the number together with the series and kind of the note's category. The flag is set only
// after the statement succeeds.
void TImpressaoNotaSaida::MarcaNotaImpressaCategoria() {
  TQuery* q = Form().Q_Atualiza_NotaC;
  q->Close();
  q->ParamByName("nota").SetAsFloat(Form().numero_nota_inicial);
  q->ParamByName("empresa").SetValue(Nota().FieldByName("CODIGO_EMPRESA")->Value());
  q->ParamByName("sequencial_pedido").SetValue(Nota().FieldByName("SEQUENCIAL_PEDIDO")->Value());
  q->ParamByName("sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->ParamByName("serie").SetAsString(Texto("SERIE_CATEGORIA"));
  q->ParamByName("especie").SetAsString(Texto("ESPECIE_CATEGORIA"));
  q->ExecSQL();
  marcada_ = true;
}

// Passes no series or kind, unlike MarcaNotaImpressaCategoria, so whatever is stored for them is
// decided by the text of Q_Atualiza_Nota.
void TImpressaoNotaSaida::MarcaNotaImpressaSerieUm() {
  TQuery* q = Form().Q_Atualiza_Nota;
  q->Close();
  q->ParamByName("nota").SetAsFloat(Form().numero_nota_inicial);
  q->ParamByName("empresa").SetValue(Nota().FieldByName("CODIGO_EMPRESA")->Value());
  q->ParamByName("sequencial_pedido").SetValue(Nota().FieldByName("SEQUENCIAL_PEDIDO")->Value());
  q->ParamByName("sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->ExecSQL();
  marcada_ = true;
}

// For forms that number and mark the note before printing it, in place of ProximoNumeroNota and
// MarcaNotaImpressa. A note already printed keeps its number, and when the dialog controls the
// numbering nothing happens here.
void TImpressaoNotaSaida::NumeraAntesDeImprimir() {
  TF_Nota_Faturada& form = Form();
  if (form.controla_formulario != 0) return;
  if (Texto("SITUACAO") == "I") {
    form.numero_nota_inicial = Numero("NOTA_SAIDA");
    return;
  }
  NumeraNotaTravada(
      Nota().FieldByName("CODIGO_EMPRESA")->Value(), true,
      [&](double numero) {
        // The number is stored first because MarcaNotaImpressaSerieUm reads it from the dialog.
        form.numero_nota_inicial = numero;
        MarcaNotaImpressaSerieUm();
      },
      f_.tagNumeracao, f_.tagNumeracao);
}

// Trims each key and drops the empty ones, so " 12,, 15" becomes "12,15" and an empty selection an
// empty text. Any sign other than a digit throws, including a minus or a decimal point, so the
// result holds nothing but digits and commas.
std::string ListaDeNotas(const std::string& clausula) {
  std::string lista;
  for (const std::string& parte : SeparaTexto(clausula, ",")) {
    const std::string chave = Trim(parte);
    if (chave.empty()) continue;
    if (chave.find_first_not_of("0123456789") != std::string::npos)
      throw Exception("Nota inválida na seleção: " + chave);
    lista += (lista.empty() ? "" : ",") + chave;
  }
  return lista;
}

// Applies only when the dialog controls the numbering: after note 1234 is marked the next one
// takes 1235. A preview or a reprint uses up no number.
void TImpressaoNotaSaida::AvancaNumeroNota() {
  if (marcada_ && Form().controla_formulario > 0) Form().numero_nota_inicial += 1;
}

// The dataset moves while the job is still open, so an error in reading the next note still finds
// a job that ExecutaPorNota can discard. Code placed after this step would see the next note's
// fields.
void TImpressaoNotaSaida::FechaTrabalhoNota() {
  Nota().Next();
  Impressora().Fechar();
}

}  // namespace vorta
