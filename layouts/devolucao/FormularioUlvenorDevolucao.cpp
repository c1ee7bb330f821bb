/*
 * Prints the return notes selected under key 0 in vorta.clausula_in, doing its own paging instead
 * of describing a sheet to the shared routine. A header query supplies the notes, and for each one
 * the same Corrida object numbers the return, reopens the item query with its id, estimates the
 * sheets and lays out header, items and foot. A sheet that another follows is closed with
 * asterisks and a carried total, and the last one gets the amounts. The layout runs inside
 * EntregaNotasDevolucao, and Novo selects the item columns that include IPI.
 */
#include "layouts/devolucao/FormularioUlvenorDevolucao.h"

#include <cmath>

#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

// The address of the incoming note's rural property where it has one, the
// client's otherwise.
inline constexpr const char* kSqlCabecalhoUlvenor = R"sql(
SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.OBSERVACAO,
       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,
       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.USO_INTERNO,
       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,
       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS,
       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO, NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO, NOTA_ENTRADA.DESCONTOS DESCONTO,
       0 QUANTIDADE_VOLUMES,
       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.TIPO_PESSOA,
       NVL(PROPRIEDADE_RURAL.ENDERECO, CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO) ENDERECO_CLIENTE,
       NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,
       NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL, CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.CIDADE, CLIENTE.CIDADE)) CIDADE_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.CEP, CLIENTE.CEP)) CEP_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.UF, CLIENTE.UF)) UF_CLIENTE,
       NVL(PROPRIEDADE_RURAL.CNPJ, CLIENTE.CGC) CGC_CLIENTE,
       NVL(PROPRIEDADE_RURAL.TELEFONE, CLIENTE.FONE) FONE_CLIENTE,
       NVL2(TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
            TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO, NULL) ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO',
              TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       VORTA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       VORTA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       VORTA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS
  FROM VORTA_VEN.TRANSPORTADORA, VORTA_MAT.NATUREZA_OPERACAO, VORTA_FIN.TIPO_CLIENTE,
       VORTA_FIN.CLIENTE, VORTA_MAT.NOTA_ENTRADA, VORTA_VEN.DEVOLUCAO_CLIENTE,
       VORTA_COOP.PROPRIEDADE_RURAL
 WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+) = VORTA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE
   AND CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA
      AND NOTA_ENTRADA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)                 
   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from vorta.clausula_in where chave = 0)
   ORDER BY NOTA_ENTRADA.NOTA_ENTRADA                                                                                   
)sql";

// Every unit's total is its quantity times its unit value on these forms.
inline constexpr const char* kSqlColunasItensUlvenor = R"sql(
SELECT DEVOLUCAO_CLIENTE_ITEM.*, 
       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,
       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CLASSIFICACAO_FISCAL,
       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, PRODUTO.EMBALAGEM,
       ITEM_SAIDA_PRODUTO.DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA_ICMS,
)sql";

// Joined in for the new form alone, the one on which Item reads these two columns. The list before
// it ends in a comma and so does this piece, so the query holds together with or without it.
inline constexpr const char* kSqlColunasIpiUlvenorNovo = R"sql(
       ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI, 
       ITEM_SAIDA_PRODUTO.VALOR_IPI, 
)sql";

// Ends the column list, hence no comma; the text from OrigemItensDevolucao has to go on with the
// FROM clause.
inline constexpr const char* kSqlNotaSaidaItensUlvenor = R"sql(
       NOTA_SAIDA.NOTA_SAIDA
)sql";

// Items come in the order of their ids; the description would matter only between equal ids.
inline constexpr const char* kSqlOrdemItensUlvenor = R"sql(
 ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO 
)sql";

// Lines a sheet takes before its total is carried over, an item's observation counting as a line
// of its own. Once a brought-forward line has been printed, the limit is one lower.
constexpr int kLinhasPrimeiraFolha = 19;

// The plant's tax post is a fixed value of its forms, kept with the company's
// sales parameters as the outgoing-note forms keep it.
inline constexpr const char* kSqlPostoFiscalUlvenor = R"sql(
SELECT CODIGO_POSTO_FISCAL FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa
)sql";

// The state of the whole run, shared by its notes: Imprime sets numero, posto and continuacao anew
// for each. It is initialised by position, so the order of the fields matters, and it refers to
// the printer and the queries without owning them.
struct Corrida {
  TRDprint& rd;
  TQuery& cabecalho;
  TQuery& itens;
  bool novo;
  double numero = 0;
  bool continuacao = false;  // a continuing sheet
  std::string posto;         // the tax-post line of the note's company

  std::string PostoFiscal() const { return posto; }

  // This and Valor read the current row of the header query, so that cursor must not move while a
  // note is being laid out.
  std::string Texto(const char* c) const { return cabecalho.FieldByName(c)->AsString(); }
  double Valor(const char* c) const { return cabecalho.FieldByName(c)->AsFloat(); }

  // Starts each sheet, so numero and continuacao have to be set before the call.
  void Cabecalho() {
    rd.Imp(3, 112, "X");
    rd.Imp(3, 130, UltimosSeisDigitos(numero));
    // The postal code goes through PontuaCEP on continuing sheets only; the first sheet prints it
    // as stored.
    const std::string cep = Texto("CEP_CLIENTE");
    // Read as text and cut by position: the first ten characters are taken as the date and the
    // rest, from the eleventh, as the time. Text of ten characters or fewer leaves the time blank.
    const std::string entrada = Texto("DATA_ENTRADA");
    ImpCamposLinha(rd, {{{8, 24}, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 25)},
                        {{8, 50}, Texto("CODIGO_NATUREZA_OPERACAO")},
                        {{11, 24}, Texto("CODIGO_CLIENTE") + "- " + Texto("RAZAO_SOCIAL_CLIENTE")},
                        {{11, 101}, Texto("CGC_CLIENTE")},
                        {{11, 126}, Texto("DATA_EMISSAO")},
                        {{13, 24}, Texto("ENDERECO_CLIENTE")},
                        {{13, 81}, Texto("BAIRRO_CLIENTE")},
                        {{13, 109}, continuacao ? PontuaCEP(cep) : cep},
                        {{13, 126}, Copy(entrada, 1, 10)},
                        {{15, 24}, Texto("CIDADE_CLIENTE")},
                        {{15, 75}, Texto("FONE_CLIENTE")},
                        {{15, 92}, Texto("UF_CLIENTE")},
                        {{15, 102}, Texto("INSCRICAO_ESTADUAL_CLIENTE")},
                        {{15, 126}, Trim(Copy(entrada, 11, 20))}});
  }

  // Prints one item on the line it is given; moving the line and printing the observation are left
  // to Imprime. With novo the columns from the tax situation on stand further left, which makes
  // room for the IPI rate and value at the right edge.
  void Item(int linha) {
    auto t = [&](const char* c) { return itens.FieldByName(c)->AsString(); };
    auto v = [&](const char* c) { return itens.FieldByName(c)->AsFloat(); };
    // A rate as "0%", or by the empty mask ("###%", "##%": a bare "%") when
    // there is none; the percent sign is a literal of the form.
    auto percentual = [&](const char* c, const char* vazio, int largura) {
      TField* campo = itens.FieldByName(c);
      return AlinhaDireita(FormatFloat(campo->IsNull() ? vazio : "0", campo->AsFloat()) + "%",
                           largura);
    };
    rd.Imp(linha, 24, AlinhaDireita(FormatFloat("######", v("CODIGO_PRODUTO")), 7));
    rd.Imp(linha, 33, Copy(t("DESCRICAO_PRODUTO"), 1, 25));
    rd.Imp(linha, novo ? 80 : 89, t("CODIGO_SITUACAO_TRIBUTARIA"));
    rd.Imp(linha, novo ? 88 : 95, AlinhaDireita(FormatFloat("##0.000#", v("QUANTIDADE")), 10));
    rd.Imp(linha, novo ? 96 : 107,
           AlinhaDireita(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
    rd.Imp(linha, novo ? 111 : 122,
           AlinhaDireita(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 11));
    // A rate of 12 prints as 12% in three places on the new form, and with two blanks before it in
    // five places on the other.
    rd.Imp(linha, novo ? 123 : 133, percentual("ALIQUOTA_ICMS", novo ? "##" : "###", novo ? 3 : 5));
    // The item query has the two IPI columns only when novo is set, so they may be read only here.
    if (novo) {
      rd.Imp(linha, 127, percentual("ALIQUOTA_IPI", "##", 3));
      rd.Imp(linha, 129, AlinhaDireita(FormatFloat("###,##0.00", v("VALOR_IPI")), 9));
    }
  }

  // Ends a sheet that another one follows: the amounts, carrier and volumes give way to fixed
  // texts, while the tax-post line and the number print as on the last sheet. It writes to the
  // current page and so has to run before Novapagina.
  void FechaFolha() {
    for (int coluna : {24, 52, 72, 94, 114}) rd.Imp(41, coluna, "******");
    for (int coluna : {24, 52, 94, 114}) rd.Imp(43, coluna, "******");
    rd.Imp(46, 24, "****************");
    rd.Imp(46, 109, "***");
    rd.Imp(46, 114, "********");
    rd.Imp(48, 24, "****************");
    rd.Imp(48, 81, "*******");
    rd.Imp(48, 114, "*********");
    rd.Imp(50, 30, "***");
    rd.Imp(50, 46, "*****");
    rd.Imp(50, 64, "DIVERSAS");
    rd.Imp(50, 102, "*******");
    rd.Imp(50, 119, "*******");
    rd.Imp(53, 78, PostoFiscal());
    rd.Imp(64, 124, UltimosSeisDigitos(numero));
  }

  // Fills the foot of the note's last sheet from the header row, on the lines that FechaFolha
  // stars out on the sheets before it.
  void UltimaFolha() {
    const std::string observacao = TextoEmUmaLinha(Texto("OBSERVACAO"));
    // Three slices of 80 characters, from 1, 81 and 161. Text past the 240th character is not
    // printed, and a short text leaves the remaining lines blank.
    for (int i = 0; i < 3; ++i) rd.Imp(36 + i, 33, Copy(observacao, 1 + 80 * i, 80));
    // Right alignment makes the amounts end at a fixed column: 15 places from column 24 end at 38,
    // and 21 places from 105 end at 125.
    auto quantia = [&](const char* c, int largura) {
      return AlinhaDireita(FormatFloat("###,###,##0.00", Valor(c)), largura);
    };
    rd.Imp(41, 24, quantia("BASE_ICMS", 15));
    rd.Imp(41, 41, quantia("IMPOSTO_ICMS", 15));
    // This amount and the other 0,00 entries below are fixed text, not read from the header query.
    rd.Imp(41, 72, "0,00");
    rd.Imp(41, 94, "0,00");
    rd.Imp(41, 105, quantia("TOTAL_PRODUTOS", 21));
    rd.Imp(43, 24, quantia("FRETE", 15));
    rd.Imp(43, 52, "0,00");
    rd.Imp(43, 94, "0,00");
    rd.Imp(43, 105, quantia("VALOR_TOTAL", 21));
    // A carrier's name or address as long as the register keeps it ends a
    // blank before the next field of its line.
    ImpCamposLinha(rd, {{{46, 24}, Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                        {{46, 91}, Texto("TIPO_FRETE")},
                        {{46, 109}, Texto("UF_TRANSPORTADORA")},
                        {{46, 114}, Texto("CGC_TRANSPORTADORA")},
                        {{48, 24}, Texto("ENDERECO_TRANSPORTADORA")},
                        {{48, 81}, Texto("CIDADE_TRANSPORTADORA")}});
    rd.Imp(50, 30, Texto("QUANTIDADE_VOLUMES"));
    rd.Imp(50, 46, Texto("ESPECIE_VOLUMES"));
    rd.Imp(50, 102, AlinhaDireita(FormatFloat("#,##0.000", Valor("PESO_BRUTO")), 9));
    rd.Imp(50, 119, AlinhaDireita(FormatFloat("#,##0.000", Valor("PESO_LIQUIDO")), 9));
    rd.Imp(53, 78, PostoFiscal());
    rd.Imp(64, 124, UltimosSeisDigitos(numero));
  }

  // A return not printed before is numbered and marked before its note is
  // laid out, committed once the run is laid out (EntregaNotasDevolucao).
  void Numera() {
    numero = Valor("NOTA_ENTRADA");
    if (Texto("SITUACAO_DEVOLUCAO") == "I") return;
    const std::string situacao = Texto("SITUACAO");
    numero = NumeraDevolucao(Valor("CODIGO_EMPRESA"), Valor("ID_DEVOLUCAO_CLIENTE"),
                             situacao != "I" && situacao != "C");
  }

  // Lays out the note on the header query's current row. Numera has to come before the first
  // Cabecalho, which prints the number. The items are walked twice, once to count their lines and
  // once to print them.
  void Imprime() {
    Owned<TQuery> parametros =
        AbreQuery(kSqlPostoFiscalUlvenor, {{"empresa", Variant(Valor("CODIGO_EMPRESA"))}});
    // A company without a parameters row still gets the label, with nothing after it.
    posto =
        "CODIGO DO POSTO FISCAL: " +
        (parametros->IsEmpty() ? "" : parametros->FieldByName("CODIGO_POSTO_FISCAL")->AsString());
    Numera();
    // The query still holds the previous note's items, so it is closed and opened again with this
    // note's id.
    itens.Close();
    itens.ParamByName("ID_DEVOLUCAO_CLIENTE")
        .SetValue(cabecalho.FieldByName("ID_DEVOLUCAO_CLIENTE")->Value());
    itens.Open();
    int linhasNota = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
      linhasNota += itens.FieldByName("OBSERVACAO")->AsString().empty() ? 1 : 2;
    // Rounds up at 20 lines a sheet, an item with an observation counting as two: 20 lines give 39
    // / 20 = 1, and 21 give 40 / 20 = 2. With an estimate of 1 no total is carried and no further
    // sheet is started.
    const int estimadas = (linhasNota + 19) / 20;
    int restantes = estimadas, naFolha = 0, linha = 18;
    double transportado = 0;
    bool linhaTransporte = false, pendente = false;
    continuacao = false;
    Cabecalho();
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++linha;
      // Compared in cents, so that a tiny floating-point remainder does not print a carried total
      // of 0.00.
      if (pendente && Centavos(transportado) != 0) {
        rd.Imp(linha, 32, "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", transportado));
        linhaTransporte = true;
        pendente = false;
        ++linha;
      }
      ++naFolha;
      Item(linha);
      const std::string observacao = itens.FieldByName("OBSERVACAO")->AsString();
      if (!observacao.empty()) {
        // The observation is cut to a single line of 80 characters, which keeps it to the one
        // extra line counted for it.
        ++naFolha;
        ++linha;
        rd.Imp(linha, 33, Copy(TextoEmUmaLinha(observacao), 1, 80));
      }
      // Added before the check below, so the carried total includes the item just printed.
      transportado += itens.FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat();
      if (naFolha >= kLinhasPrimeiraFolha - (linhaTransporte ? 1 : 0) && estimadas > 1) {
        pendente = true;
        ++linha;
        rd.Imp(linha, 32, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", transportado));
        if (restantes != 0) {
          FechaFolha();
          rd.Novapagina();
          // Set before Cabecalho, which formats the postal code by it. transportado is not reset,
          // so the sum runs on over the sheets.
          continuacao = true;
          Cabecalho();
          linha = 18;
          --restantes;
          naFolha = 0;
        }
      }
    }
    UltimaFolha();
  }
};

}  // namespace

// The selection has to be in vorta.clausula_in before the call, since the header query takes its
// notes from there.
void ImprimeNotasDevolucaoUlvenor(TComponent* Owner, TRDprint* RD, bool Novo) {
  (void)Owner;  // nothing of the screen is read; the queries are the run's own
  Owned<TQuery> cabecalho = NovaQuery(kSqlCabecalhoUlvenor);
  cabecalho->Open();
  TRDprint& rd = *RD;
  // Page size, spacing and font are set before Abrir opens the print job with them.
  rd.TamanhoQteLinhas = 68;
  rd.TamanhoQteColunas = 80;
  rd.TamanhoQteLPP = Oito;
  rd.FonteTamanhoPadrao = S17cpp;
  rd.Abrir();
  // The pieces only make a valid query in this order: columns, optional IPI columns, last column,
  // origin, sort.
  const std::string itens = std::string(kSqlColunasItensUlvenor) +
                            (Novo ? kSqlColunasIpiUlvenorNovo : "") + kSqlNotaSaidaItensUlvenor +
                            OrigemItensDevolucao() + kSqlOrdemItensUlvenor;
  Owned<TQuery> q = NovaQuery(itens.c_str());
  Corrida corrida{rd, *cabecalho, *q, Novo, 0, false, ""};
  // Numbering and layout both happen inside this callback, since the commit follows once it has
  // laid out the run.
  EntregaNotasDevolucao(rd, [&] {
    bool primeira = true;
    for (cabecalho->First(); !cabecalho->Eof(); cabecalho->Next()) {
      // The break goes between notes only; one before the first note would put an empty page at
      // the start of the job.
      if (!primeira) rd.Novapagina();
      primeira = false;
      corrida.Imprime();
    }
    cabecalho->Close();
  });
}

}  // namespace vorta
