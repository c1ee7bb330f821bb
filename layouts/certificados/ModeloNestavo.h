#pragma once
// The Nestavo family of sanitary-certificate forms: a product line per
// product from the top of the form, "CONTINUA..." where a page runs out, a
// closing line of asterisks and up to three lines of observations below the
// products, and the note's block at the foot of every page. Each customer's
// form moves the products and prints its own block.
#include <functional>
#include <string>

#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

class TRDprint;

// What a page's block has to print from.
struct PaginaNestavo {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& form;
  TRDprint& rd;
  double peso, quantidade;  // of the page's products
  const std::string& remetente;
  const std::string& embarcador;
  const std::string& consignatario;  // the first row's
  std::string notas;                 // the note numbers the page is of
  std::string Campo(const char* nome) const;
};

enum class RemetenteNestavo {
  TesteCidade,   // the plant's town as sender: company 3 and the firm's legal name
  Distribuidor,  // the distributor's legal name, the row's shipper
  DaLinha,       // the row's sender and shipper
};

enum class ContinuaNestavo {
  UltimoItem,       // on the last product's line
  AposUltimaLinha,  // on the line after the last printed one
  Nenhum,
};

struct LayoutNestavo {
  const char* nome;  // the export, under which its fixed texts are kept
  int primeiraLinha, itensPagina;
  int colunaDescricao, colunaPeso, colunaQuantidade, colunaNatureza;
  int larguraPeso = 15, larguraQuantidade = 10;
  size_t maximoDescricao = 0;  // 0: the description whole
  RemetenteNestavo remetente = RemetenteNestavo::TesteCidade;
  ContinuaNestavo continua = ContinuaNestavo::UltimoItem;
  int colunaContinua = 124;
  int asteriscos = 73, colunaAsteriscos = 9;
  bool asteriscosNormal = true;  // in the form's normal pitch, else condensed
  int larguraObservacao = 126, colunaObservacao = 9;
  bool fonteDaPagina = false;  // texts in the page's font, condensed only where named
  int colunasPagina = 0;       // a page of its own, at 10 characters per inch
  // The observation in a box at the foot of the products (its own column:
  // colunaObservacao) instead of lines below them.
  bool caixa = false;
  bool porProduto = false;       // the products in their code order
  bool paginaPorNota = false;    // each note of the selection on pages of its own
  bool sempreVisualiza = false;  // on the screen whichever button was pressed
  // Whether the block follows the form's check for various consignees; the
  // check then compares each row with the first row's consignee and
  // destination.
  bool diversosDoFormulario = false;
  std::function<void(const PaginaNestavo&)> bloco;
};

void ImprimeFormularioNestavo(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                              const LayoutNestavo& Layout);

// A fixed text of a customer's form, as the installation keeps it ("" when
// it keeps none).
std::string TextoLayout(const std::string& Layout, const std::string& Chave);

}  // namespace vorta
